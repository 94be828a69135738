#pragma once

#include <string>

#include "persistence/CSerializable.h"

// The options kept between runs, in "\options2.dta" in the data directory. The file
// starts with the header text, the version 512 and the directions flag (20 bytes, the
// whole file of earlier versions of the game). A tail of settings follows: 32-bit
// integers at fixed places, one per item of tailItems, each checked on its own. Games
// that know fewer items keep the bytes of the ones they do not know, so an older game
// never destroys a newer game's settings. The values are process-wide.
class CInitialization : public CSerializable {
public:
    // Sets showDirections and every tail item to its first-run value; forgets unknownTail.
    CInitialization();

    // The process-wide instance, made on first use.
    static CInitialization* Instance();

    void Serialize(Serializer& out) override;
    // Logs and raises "CInitialization::DeSerialize: file text is wrong" or "... file
    // version number is wrong"; the streams' own errors in the first 20 bytes pass
    // through. After the flag each item is read in turn: where the file has ended
    // (as older versions wrote it) the item and those after it take their first-run
    // values; an item out of its range, or cut short, takes its first-run value and
    // sets tailDamaged, without touching the others. Bytes after the last item are kept
    // in unknownTail.
    void DeSerialize(DeSerializer& in) override;
    virtual ~CInitialization();
    // Writes the options file; a failure leaves the previous file as it was, is logged
    // with its reason and sets unsaved, and the values hold for the rest of the run.
    // Every later save tries again.
    virtual void Save();
    // Reads the options file; when it is missing or unusable, writes a fresh one with the
    // values as they are, and when only what follows the flag is damaged, rewrites it
    // whole with the flag it holds.
    virtual void Load();

    // directory has no trailing backslash. Removes a temporary left by an interrupted
    // save, then loads.
    void SetDirectory(const std::string& directory);

    static const char headerText[];
    static const int optionsVersion = 512;
    static constexpr char fileName[] = "\\options2.dta";
    static int showDirections;
    // 1: the tune plays while the game is active; 0: the player turned it off.
    static int musicOn;
    // The page the board shows when it is entered, 1 to 30.
    static int lastPage;
    // 1: the game plays in a normal window; 0: full screen.
    static int windowed;
    // 1: a piece is taken anywhere over its own hole, and one dropped near it slides in.
    static int helpingHand;
    // 1: a tap on a piece picks it up to carry with no button held, until the next click.
    static int tapToCarry;
    // 1: no key or button a child can press leaves the game or empties a page at once.
    static int childLock;
    // The loudness of the tune and of the sounds, a VolumeLevel: 0 (off) to 3 (loud,
    // the level they were made at).
    static int musicVolume;
    static int soundVolume;
    // Minutes of play before bedtime's sleepy picture ends the game: 0 (never), 10, 20
    // or 30; any other value within the range counts as never.
    static int bedtimeMinutes;
    // Made on first use (app/Globals.cpp makes it in its place among the global objects).
    static std::string& optionsPath();
    // What followed the last item this game knows, written back unchanged.
    static std::string unknownTail;

    // One setting of the tail. New settings are added at the end, never in between:
    // an item's place in the file is its place in this table.
    struct TailItem {
        int* value;
        int firstRun;
        int lowest;
        int highest;
    };
    static const TailItem tailItems[];
    static const int tailItemCount;

    // Set by DeSerialize when an item after the flag could not be used.
    bool tailDamaged = false;
    // True while the last save could not be written.
    static bool unsaved;

private:
    static void SetFirstRunTail();
    void ReadTail(DeSerializer& in);
};
