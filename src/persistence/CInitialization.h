#pragma once

#include <string>

#include "persistence/CSerializable.h"

// The options kept between runs, in "\options2.dta" in the data directory. The file
// starts with the header text, the version 512 and the directions flag (20 bytes, the
// whole file of earlier versions of the game); the music switch and the last page shown
// follow as two more integers. The values are process-wide.
class CInitialization : public CSerializable {
public:
    // Sets showDirections, musicOn and lastPage to their first-run values.
    CInitialization();

    // The process-wide instance, made on first use.
    static CInitialization* Instance();

    void Serialize(Serializer& out) override;
    // Logs and raises "CInitialization::DeSerialize: file text is wrong" or "... file
    // version number is wrong"; the streams' own errors in the first 20 bytes pass
    // through. After the flag, a file may end (as older versions wrote it: music on,
    // page 1) or hold the two values; anything else there is not raised but taken as
    // damaged: the first-run values apply and tailDamaged is set.
    void DeSerialize(DeSerializer& in) override;
    virtual ~CInitialization();
    // Writes the options file; a failure leaves the previous file as it was and is not
    // reported.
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
    static std::string optionsPath;

    // Set by DeSerialize when the values after the flag could not be used.
    bool tailDamaged = false;

private:
    // The music switch and the last page, or false when they are not two values in
    // range ending the file.
    static bool ReadTail(DeSerializer& in, int& music, int& page);
};
