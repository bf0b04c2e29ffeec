/*
 * Resolves wave sources to URLs and plays the items by name. Add() appends without checking for
 * duplicates, and Play() relies on the front-to-back search in Find(), so the earliest of two
 * equal names wins.
 */
#include "platform/gui/dx/DXWaveList.h"

#include "platform/gui/dx/DxLog.h"

#include <QFileInfo>

TDXWaveList::TDXWaveList(QObject* parent) : QObject(parent) {}

TDXWaveList::~TDXWaveList() = default;

QUrl TDXWaveList::sourceUrl(const QString& wavFileOrResource) {
    // ":/a.wav" becomes "qrc:/a.wav", the URL form of a resource path.
    if (wavFileOrResource.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + wavFileOrResource);
    if (wavFileOrResource.startsWith(QLatin1String("qrc:")) ||
        wavFileOrResource.contains(QLatin1String("://")))
        return QUrl(wavFileOrResource);
    // A relative path is fixed against the current directory now, so changing directory later does
    // not affect it.
    return QUrl::fromLocalFile(QFileInfo(wavFileOrResource).absoluteFilePath());
}

TWaveCollectionItem& TDXWaveList::Add(const QString& name, const QString& wavFileOrResource) {
    m_items.push_back(std::make_unique<TWaveCollectionItem>(name, sourceUrl(wavFileOrResource), this));
    return *m_items.back();
}

TWaveCollectionItem* TDXWaveList::Find(const QString& name) {
    for (const auto& item : m_items)
        if (item->Name().compare(name, Qt::CaseInsensitive) == 0) return item.get();
    return nullptr;
}

void TDXWaveList::Play(const QString& name) {
    if (TWaveCollectionItem* item = Find(name))
        item->Play();
    else
        qCWarning(lcDx) << "no wave named" << name;
}
