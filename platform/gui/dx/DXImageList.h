#pragma once

#include "platform/gui/dx/PictureCollectionItem.h"

#include <memory>
#include <vector>

/// A list of sprites for the drawing surface, indexed from 0.
///
/// An index outside the list gives an empty item that draws nothing (and one warning),
/// so a bad index in a frame loses one sprite instead of the frame.
class TDXImageList {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    /// Appends an empty item and returns it.
    TPictureCollectionItem& Add();
    /// Appends an item holding the picture.
    TPictureCollectionItem& Add(const QImage& picture, bool transparent = false,
                                QRgb transparentColor = qRgb(0, 0, 0));
    /// Removes item `index`; the items after it move down one place.
    void Delete(int index);
    void Clear() { m_items.clear(); }
    TPictureCollectionItem& Items(int index);
    const TPictureCollectionItem& Items(int index) const;

private:
    bool inRange(int index) const;

    std::vector<std::unique_ptr<TPictureCollectionItem>> m_items;
    TPictureCollectionItem m_none; // handed out for a bad index; kept empty
    mutable bool m_warned = false;
};
