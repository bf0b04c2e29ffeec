/*
 * Checks the ten rows of DefaultScoreList(), indexed from 1: place, dashed name, padded points and
 * colour mark.
 */
#include "game/core/ScoreRow.h"

#include <QtTest>

/// The rows a fresh score list holds.
class TestScoreRows : public QObject {
    Q_OBJECT
private slots:
    void defaultScoreRows() {
        const TScoreList rows = DefaultScoreList();
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(rows[i].Place, QString::number(i));
            QCOMPARE(rows[i].Name, QStringLiteral("------"));
            QCOMPARE(rows[i].Points.size(), 7);
            // Row 1 must hold 450 and row 10 must hold 0, in steps of 50, each padded to seven
            // characters.
            QCOMPARE(rows[i].Points.trimmed().toInt(), (10 - i) * 50);
            QCOMPARE(rows[i].Colours, QStringLiteral("-"));
        }
        QCOMPARE(rows[10].Points, QStringLiteral("      0"));
    }
};

QTEST_GUILESS_MAIN(TestScoreRows)
#include "test_scorerows.moc"
