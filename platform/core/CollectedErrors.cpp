#include "platform/core/CollectedErrors.h"

void CollectedErrors::add(std::exception_ptr error) {
    if (!m_first) m_first = error;
    QStringList messages;
    try {
        std::rethrow_exception(error);
    } catch (const ECollectedErrors& e) {
        messages = e.messages();
    } catch (const std::exception& e) {
        messages = {QString::fromUtf8(e.what())};
    } catch (...) {
        messages = {QStringLiteral("Unknown error")};
    }
    for (const QString& message : messages)
        if (!m_messages.contains(message)) m_messages.append(message);
}

void CollectedErrors::raise() const {
    if (!m_first) return;
    if (m_messages.size() == 1) std::rethrow_exception(m_first);
    throw ECollectedErrors(m_messages);
}
