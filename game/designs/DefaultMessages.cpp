/*
 * Builds the built-in message texts, in Polish, as a new list of twenty strings on each call, each
 * text at a fixed position.
 */
#include "game/designs/Design.h"

namespace Designs {

QStringList defaultMessages() {
    // Entry numbers count from 1 and indexes from 0, so texts[14] is entry 15. Unassigned
    // positions stay empty strings.
    QStringList texts(20);
    texts[0] = QStringLiteral("Gratulacje!");
    texts[1] = QStringLiteral("Czas");
    texts[2] = QStringLiteral("Liczba osób Online: ");
    texts[8] = QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    texts[9] = QStringLiteral("Błąd");
    texts[10] = QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    texts[11] = QStringLiteral("Info");
    texts[12] =
        QStringLiteral("Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    texts[13] = QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    texts[14] = QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
    return texts;
}

} // namespace Designs
