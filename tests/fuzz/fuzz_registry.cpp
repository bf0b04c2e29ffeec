// Feeds arbitrary bytes to the registry file's reader. Whatever it accepts must come back from
// the writer as the same tree, within the reader's own bounds, and cost no more than a fixed
// multiple of the input: a deeply nested key must not grow into a file many times its size.
#include "platform/core/RegistryTree.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<RegistryTree> read = RegistryTree::fromText(bytes);
    if (!read) return 0;

    const QByteArray text = read->toText();
    // Every key's path, its parents' included, is at most twice the input plus one line, and
    // each key's line adds its root's name: linear in the input.
    const qsizetype made = 2 * qsizetype(size) + RegistryTree::kMaxLineLength;
    if (text.size() > 2 * qsizetype(size) + 25 * made + 100) std::abort();

    const std::optional<RegistryTree> again = RegistryTree::fromText(text);
    if (!again || again->toText() != text) std::abort();
    return 0;
}
