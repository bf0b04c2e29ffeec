/*
 * Keeps each sprite in its own allocation, so a reference from Add() or Items() stays valid while
 * the list grows and ends only when that item goes. Lookups and removals pass through inRange(),
 * and a failed lookup falls back to the shared m_none.
 */
#include "platform/gui/dx/DXImageList.h"

#include "platform/gui/dx/DxLog.h"

TPictureCollectionItem& TDXImageList::Add() {
    m_items.push_back(std::make_unique<TPictureCollectionItem>());
    return *m_items.back();
}

TPictureCollectionItem& TDXImageList::Add(const QImage& picture, bool transparent, QRgb transparentColor) {
    TPictureCollectionItem& item = Add();
    item.setPicture(picture);
    item.setTransparent(transparent);
    item.setTransparentColor(transparentColor);
    return item;
}

void TDXImageList::Delete(int index) {
    if (inRange(index)) m_items.erase(m_items.begin() + index);
}

// With three items, 0 to 2 pass while -1 and 3 fail. m_warned is not reset here, so later bad
// indexes stay silent.
bool TDXImageList::inRange(int index) const {
    if (index >= 0 && index < Count()) return true;
    if (!m_warned) { // once: a frame loop would repeat it fifty times a second
        qCWarning(lcDx) << "sprite index" << index << "outside a list of" << Count();
        m_warned = true;
    }
    return false;
}

TPictureCollectionItem& TDXImageList::Items(int index) {
    if (inRange(index)) return *m_items[index];
    m_none = TPictureCollectionItem(); // whatever a caller did to it last time is gone
    return m_none;
}

const TPictureCollectionItem& TDXImageList::Items(int index) const {
    return inRange(index) ? *m_items[index] : m_none;
}
