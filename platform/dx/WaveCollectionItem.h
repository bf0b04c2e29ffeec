#pragma once

#include <QString>
#include <QUrl>

#include <vector>

class QObject;
class QSoundEffect;

/// One named sound of a wave list.
///
/// Play() never waits. A play while an earlier one still sounds takes another sound
/// effect from a small pool, so both are heard; when the pool is full the one started
/// longest ago is restarted. Without an audio device the effects play silently and
/// never report their end, which the full pool turns into plain reuse.
class TWaveCollectionItem {
public:
    TWaveCollectionItem(const QString& name, const QUrl& source, QObject* effectParent);

    QString Name() const { return m_name; }
    QUrl Source() const { return m_source; }
    void Play();

    /// How many sound effects the wave has made so far (they are made on demand).
    int EffectCount() const { return static_cast<int>(m_effects.size()); }
    static constexpr int kMaxEffects = 4;

private:
    QSoundEffect* FreeEffect();

    QString m_name;
    QUrl m_source;
    QObject* m_effectParent;
    std::vector<QSoundEffect*> m_effects; // owned by m_effectParent
    int m_oldest = 0;                     // next to restart once the pool is full
};
