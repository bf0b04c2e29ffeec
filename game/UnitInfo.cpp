#include "UnitInfo.h"

#include "Forms.h"
#include "widgets/Label.h"

TFormInfo* FormInfo = nullptr;

TFormInfo::TFormInfo() : TForm(QStringLiteral("FormInfo")) {
    resize(430, 250);
    LVersion = new TLabel(this, QStringLiteral("LVersion"));
}

void TFormInfo::FormCreate() {}
