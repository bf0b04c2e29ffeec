#include "platform/gui/dx/WaveCollectionItem.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <algorithm>
#include <utility>

namespace {
std::function<bool()> g_audioOutputSource;

bool hasAudioOutput() {
    if (g_audioOutputSource) return g_audioOutputSource();
    static const bool present = !QMediaDevices::audioOutputs().isEmpty(); // asked once: it is slow
    return present;
}
} // namespace

void TWaveCollectionItem::setAudioOutputSourceForTests(std::function<bool()> source) {
    g_audioOutputSource = std::move(source);
}

TWaveCollectionItem::TWaveCollectionItem(const QString& name, const QUrl& source, QObject* effectParent)
    : m_name(name), m_source(source), m_effectParent(effectParent) {}

TWaveCollectionItem::~TWaveCollectionItem() {
    for (QSoundEffect* effect : std::exchange(m_effects, {})) {
        QObject::disconnect(effect, nullptr, nullptr, nullptr); // a stop while dying calls no one back
        delete effect;
    }
}

QSoundEffect* TWaveCollectionItem::idleEffect(const QSoundEffect* besides) const {
    // A loading effect counts as busy: it has a play queued for when it is ready.
    for (QSoundEffect* effect : m_effects)
        if (effect != besides && effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            return effect;
    return nullptr;
}

QSoundEffect* TWaveCollectionItem::newEffect() {
    // Made on first use: making and loading effects at start-up would only delay it.
    auto* effect = new QSoundEffect(m_effectParent);
    effect->setSource(m_source);
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [this, effect] {
        if (!effect->isPlaying()) ended(effect);
    });
    m_effects.push_back(effect);
    return effect;
}

void TWaveCollectionItem::ended(QSoundEffect* effect) {
    // One idle effect saves loading the next play; more would only pile up after a burst.
    if (effect->status() == QSoundEffect::Ready && !idleEffect(effect)) return;
    const auto it = std::find(m_effects.begin(), m_effects.end(), effect);
    if (it == m_effects.end()) return; // already on its way out
    m_effects.erase(it);
    effect->deleteLater(); // it is still inside its own signal
}

void TWaveCollectionItem::Play() {
    if (!hasAudioOutput()) return;
    QSoundEffect* effect = idleEffect();
    (effect ? effect : newEffect())->play();
}
