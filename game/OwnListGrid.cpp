#include "game/OwnListGrid.h"

#include "platform/gui/widgets/StringGrid.h"

OwnList OwnListFromGrid(const TStringGrid& grid) {
    OwnList list;
    for (int r = 0; r < int(list.size()); ++r)
        list[r] = {grid.Cell(1, r), grid.Cell(2, r), grid.Cell(3, r)};
    return list;
}

void ShowOwnList(TStringGrid& grid, const OwnList& list) {
    for (int r = 0; r < int(list.size()); ++r) {
        grid.setCell(1, r, list[r].Date);
        grid.setCell(2, r, list[r].Points);
        grid.setCell(3, r, list[r].Colours);
    }
}
