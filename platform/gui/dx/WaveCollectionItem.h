#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class QObject;
class QSoundEffect;

/// One named sound of a wave list.
///
/// Play() never waits and never cuts a sound off: each play that finds no idle sound
/// effect gets a new one, so any number of plays sound at once. An effect that ends is
/// kept for the next play when none is idle yet, otherwise freed. Without an audio device
/// a play does nothing: effects would play silently and never report their end, so each
/// play would keep one for good.
class TWaveCollectionItem {
public:
    TWaveCollectionItem(const QString& name, const QUrl& source, QObject* effectParent);
    ~TWaveCollectionItem();
    TWaveCollectionItem(const TWaveCollectionItem&) = delete;
    TWaveCollectionItem& operator=(const TWaveCollectionItem&) = delete;

    QString Name() const { return m_name; }
    QUrl Source() const { return m_source; }
    void Play();

    /// How many sound effects the wave holds now: those sounding, plus at most one idle.
    int effectCount() const { return static_cast<int>(m_effects.size()); }

    /// Whether the machine has an audio output; tests replace the answer (nullptr restores it).
    static void setAudioOutputSourceForTests(std::function<bool()> source);

private:
    QSoundEffect* idleEffect(const QSoundEffect* besides = nullptr) const;
    QSoundEffect* newEffect();
    void ended(QSoundEffect* effect);

    QString m_name;
    QUrl m_source;
    QObject* m_effectParent;
    std::vector<QSoundEffect*> m_effects; // children of m_effectParent, deleted by this item
};
