#pragma once

#include "widgets/Form.h"

class TLabel;

/// The about box.
class TFormInfo : public TForm {
    Q_OBJECT
public:
    TFormInfo();
    void FormCreate() override;

    TLabel* LVersion;
};
