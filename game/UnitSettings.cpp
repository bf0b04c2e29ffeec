#include "UnitSettings.h"

#include "Forms.h"

TFrmSet* FrmSet = nullptr;

TFrmSet::TFrmSet() : TForm(QStringLiteral("FrmSet")) {
    resize(1024, 768);
}

void TFrmSet::FormCreate() {}
