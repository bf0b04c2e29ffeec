#pragma once

#include "platform/gui/dx/WaveCollectionItem.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

/// Named sounds, played without waiting. Sources are WAV files or resource paths
/// (":/..." or "qrc:/..."). Names are found regardless of letter case.
class TDXWaveList : public QObject {
    Q_OBJECT
public:
    explicit TDXWaveList(QObject* parent = nullptr);
    ~TDXWaveList() override;

    TWaveCollectionItem& Add(const QString& name, const QString& wavFileOrResource);
    /// The first wave of that name, or nullptr.
    TWaveCollectionItem* Find(const QString& name);
    /// Plays the named wave; an unknown name plays nothing.
    void Play(const QString& name);

    int Count() const { return static_cast<int>(m_items.size()); }
    TWaveCollectionItem& Items(int index) { return *m_items.at(index); }

    static QUrl sourceUrl(const QString& wavFileOrResource);

private:
    std::vector<std::unique_ptr<TWaveCollectionItem>> m_items;
};
