/*
 * Supplies the constant list of languages, built inside one function and handed out by reference.
 * Each entry joins a folder code and a numeric language id with the words for that language.
 * Nothing is looked up or chosen here: callers walk the list or take entries by position, so the
 * order of the entries is part of what they rely on.
 */
#include "Languages.h"

// The list is a local static, built on the first call and shared by all later ones, so it is ready
// even for a caller that runs during static initialisation. In a Windows language id the low ten
// bits are the primary language and the bits above them the variant: 0x0409 is primary 0x09 with
// variant 1, while 0x0C or 0x19 has variant 0. The words are narrow literals, so accented and
// Cyrillic letters become bytes in the character set the compiler is set to use.
const std::vector<Language>& Languages() {
    // Short words for small children and the grown-up reading them out. "M" is the key in
    // every language.
    static const std::vector<Language> languages = {
        {"", 0x0409,
         {"A picture puzzle for little hands", "30 pictures, drawn and played by code", "Made by the Brixola2 team",
          "M: music on and off", "Put each piece in its hole!", "more pictures", "start again", "Bye-bye!",
          "See you soon", "Good night!", "Time for bed"}},
        {"fr", 0x0C,
         {"Un puzzle en images pour les petites mains", "30 images, dessinées et jouées par du code",
          "Fait par l'équipe Brixola2", "M : musique oui ou non", "Mets chaque pièce dans son trou !",
          "d'autres images", "recommencer", "Au revoir !", "À bientôt", "Bonne nuit !", "C'est l'heure du dodo"}},
        {"de", 0x07,
         {"Ein Bilderpuzzle für kleine Hände", "30 Bilder, mit Code gemalt und gespielt", "Gemacht vom Brixola2-Team",
          "M: Musik an und aus", "Leg jedes Teil in sein Loch!", "mehr Bilder", "von vorn", "Tschüss!", "Bis bald", "Gute Nacht!", "Zeit fürs Bett"}},
        {"es", 0x0A,
         {"Un puzle de imágenes para manos pequeñas", "30 imágenes, dibujadas y jugadas con código",
          "Hecho por el equipo de Brixola2", "M: música sí o no", "¡Pon cada pieza en su hueco!", "más imágenes",
          "empezar de nuevo", "¡Adiós!", "Hasta pronto", "¡Buenas noches!", "Hora de dormir"}},
        {"it", 0x10,
         {"Un puzzle di immagini per piccole mani", "30 immagini, disegnate e giocate dal codice",
          "Fatto dalla squadra di Brixola2", "M: musica sì o no", "Metti ogni pezzo nel suo buco!", "altre immagini",
          "ricomincia", "Ciao ciao!", "A presto", "Buonanotte!", "È ora di dormire"}},
        {"pt", 0x16,
         {"Um puzzle de imagens para mãos pequenas", "30 imagens, desenhadas e jogadas por código",
          "Feito pela equipa Brixola2", "M: música sim ou não", "Põe cada peça no seu buraco!", "mais imagens",
          "começar de novo", "Adeus!", "Até breve", "Boa noite!", "Hora de dormir"}},
        {"nl", 0x13,
         {"Een plaatjespuzzel voor kleine handjes", "30 plaatjes, getekend en gespeeld door code",
          "Gemaakt door het Brixola2-team", "M: muziek aan en uit", "Leg elk stukje in zijn gat!", "meer plaatjes",
          "opnieuw beginnen", "Dag dag!", "Tot snel", "Welterusten!", "Tijd om te slapen"}},
        {"pl", 0x15,
         {"Obrazkowe puzzle dla małych rączek", "30 obrazków, narysowanych i granych przez kod",
          "Zrobione przez zespół Brixola2", "M: muzyka wł. i wył.", "Włóż każdy kawałek na jego miejsce!",
          "więcej obrazków", "zacznij od nowa", "Pa, pa!", "Do zobaczenia", "Dobranoc!", "Czas spać"}},
        {"tr", 0x1F,
         {"Küçük eller için resimli yapboz", "30 resim, kodla çizildi ve oynanıyor", "Brixola2 ekibi yaptı",
          "M: müziği aç ve kapat", "Her parçayı kendi yerine koy!", "daha çok resim", "baştan başla", "Hoşça kal!",
          "Yakında görüşürüz", "İyi geceler!", "Uyku zamanı"}},
        {"ru", 0x19,
         {"Картинки-пазлы для маленьких ручек", "30 картинок, нарисованных и сыгранных кодом",
          "Сделано командой Brixola2", "M: музыка вкл. и выкл.", "Положи каждую деталь на её место!",
          "ещё картинки", "начать заново", "Пока-пока!", "До скорой встречи", "Спокойной ночи!", "Пора спать"}},
    };
    // The static outlives the call, so references to entries and the pointers to their words stay
    // valid until the program shuts down.
    return languages;
}
