#include "WaveCollectionItem.h"

#include <QSoundEffect>

TWaveCollectionItem::TWaveCollectionItem(const QString& name, const QUrl& source, QObject* effectParent)
    : m_name(name), m_source(source), m_effectParent(effectParent) {}

QSoundEffect* TWaveCollectionItem::FreeEffect() {
    // A loading effect counts as busy: it has a play queued for when it is ready.
    for (QSoundEffect* effect : m_effects)
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) return effect;
    if (EffectCount() < kMaxEffects) {
        // Made on first use: making and loading effects at start-up would only delay it.
        auto* effect = new QSoundEffect(m_effectParent);
        effect->setSource(m_source);
        m_effects.push_back(effect);
        return effect;
    }
    QSoundEffect* effect = m_effects[m_oldest];
    m_oldest = (m_oldest + 1) % kMaxEffects;
    effect->stop();
    return effect;
}

void TWaveCollectionItem::Play() {
    FreeEffect()->play();
}
