/*
 * Keeps the title and the row names of the grown-ups' picture for each language in one table.
 * GrownUpsWordsFor compares the language's code with each entry in turn and returns a reference to
 * the words it finds.
 */
#include "GrownUpsWords.h"

#include <cstring>

// Short words a parent takes in at a glance; the buttons themselves carry pictures only.
const GrownUpsWords& GrownUpsWordsFor(const Language& language) {
    struct Entry {
        const char* code;
        GrownUpsWords words;
    };
    // Static, because callers get references into it that must outlive the call. The names follow
    // the order of the rows, since the row number is the index; an entry with too few names would
    // end in null pointers.
    static const Entry table[] = {
        {"", {"For grown-ups", {"Music", "Sounds", "Screen", "Child lock", "Helping hand", "Bedtime", "Fresh start"}}},
        {"fr", {"Pour les grands",
                {"Musique", "Sons", "Écran", "Verrou enfant", "Main qui aide", "Coucher", "Tout recommencer"}}},
        {"de", {"Für Erwachsene",
                {"Musik", "Geräusche", "Bildschirm", "Kindersperre", "Helfende Hand", "Schlafenszeit", "Neu anfangen"}}},
        {"es", {"Para mayores",
                {"Música", "Sonidos", "Pantalla", "Bloqueo infantil", "Mano amiga", "Hora de dormir",
                 "Empezar de cero"}}},
        {"it", {"Per i grandi",
                {"Musica", "Suoni", "Schermo", "Blocco bambini", "Mano che aiuta", "Nanna", "Ricomincia da capo"}}},
        {"pt", {"Para os adultos",
                {"Música", "Sons", "Ecrã", "Bloqueio infantil", "Mão amiga", "Hora de dormir", "Começar do zero"}}},
        {"nl", {"Voor ouders",
                {"Muziek", "Geluiden", "Scherm", "Kinderslot", "Helpende hand", "Bedtijd", "Opnieuw beginnen"}}},
        {"pl", {"Dla dorosłych",
                {"Muzyka", "Dźwięki", "Ekran", "Blokada dla dzieci", "Pomocna dłoń", "Pora spać", "Od nowa"}}},
        {"tr", {"Büyükler için",
                {"Müzik", "Sesler", "Ekran", "Çocuk kilidi", "Yardım eli", "Uyku vakti", "Baştan başla"}}},
        {"ru", {"Для взрослых",
                {"Музыка", "Звуки", "Экран", "Детский замок", "Рука помощи", "Время сна", "Начать заново"}}},
    };
    // strcmp gives 0 for equal strings, hence the negation; language.code must not be null.
    for (const Entry& entry : table)
        if (!std::strcmp(entry.code, language.code)) return entry.words;
    // The fallback is the first entry, so English has to stay there.
    return table[0].words;
}
