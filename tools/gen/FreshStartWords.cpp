/*
 * Holds the two texts of the fresh-start picture for each language and finds them by the
 * language's code.
 */
#include <cstring>

#include "FreshStart.h"

namespace {

struct Entry {
    const char* code;
    FreshStartWords words;
};

// Read out by the grown-up who asked for the fresh start; the buttons need no words.
const Entry entries[] = {
    {"", {"A fresh start?", "Every page back to new"}},
    {"fr", {"Tout recommencer ?", "Toutes les pages à neuf"}},
    {"de", {"Neu anfangen?", "Alle Seiten wieder neu"}},
    {"es", {"¿Empezar de cero?", "Todas las páginas como nuevas"}},
    {"it", {"Ricominciare?", "Tutte le pagine come nuove"}},
    {"pt", {"Começar do zero?", "Todas as páginas como novas"}},
    {"nl", {"Opnieuw beginnen?", "Alle bladzijden weer nieuw"}},
    {"pl", {"Zacząć od nowa?", "Wszystkie strony jak nowe"}},
    {"tr", {"Baştan başlansın mı?", "Bütün sayfalar yepyeni olur"}},
    {"ru", {"Начать сначала?", "Все страницы снова новые"}},
};

}  // namespace

const FreshStartWords& FreshStartWordsFor(const char* code) {
    // Codes must match in full, so "fr" finds an entry and "fr-CA" does not. A null `code` is not
    // allowed, as strcmp reads it.
    for (const Entry& entry : entries)
        if (std::strcmp(entry.code, code) == 0) return entry.words;
    // An unknown code gets the first entry, so English must stay at the head.
    return entries[0].words;
}
