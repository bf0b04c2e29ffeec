#include "platform/gui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

/// The real message boxes behind the dialog seam, answered by a key or a button press.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Dialogs::setProvider(nullptr); }

    void okNoBox_data() {
        QTest::addColumn<int>("press"); // a button of the box, or 0 for the Escape key
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(QMessageBox::Ok) << int(Dialogs::Ok);
        QTest::newRow("No") << int(QMessageBox::No) << int(Dialogs::No);
        QTest::newRow("closed") << 0 << int(Dialogs::No);
    }
    void okNoBox() {
        QFETCH(int, press);
        QFETCH(int, result);
        QMessageBox::StandardButtons offered;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            offered = box->standardButtons();
            icon = box->icon();
            format = box->textFormat();
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(Dialogs::MessageBox(nullptr, "<b>Clear?</b>", "Drubbo", Dialogs::OkNo, Dialogs::Information),
                 result);
        QCOMPARE(offered, QMessageBox::Ok | QMessageBox::No);
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(format, Qt::PlainText);
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
