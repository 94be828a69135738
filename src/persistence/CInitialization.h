#pragma once

#include <string>

#include "persistence/CSerializable.h"

// The one option kept between runs: whether the one-time directions still have to be
// shown. The options file "\options2.dta" in the data directory holds the header text,
// the version 512 and the flag, 20 bytes in all. The values are process-wide.
class CInitialization : public CSerializable {
public:
    // Sets showDirections to 1.
    CInitialization();

    // The process-wide instance, made on first use.
    static CInitialization* Instance();

    void Serialize(Serializer& out) override;
    // Logs and raises "CInitialization::DeSerialize: file text is wrong" or "... file
    // version number is wrong"; the streams' own errors pass through.
    void DeSerialize(DeSerializer& in) override;
    virtual ~CInitialization();
    // Writes the options file; a failure leaves the previous file as it was and is not
    // reported.
    virtual void Save();
    // Reads the options file; when it is missing or unusable, writes a fresh one with the
    // values as they are.
    virtual void Load();

    // directory has no trailing backslash. Removes a temporary left by an interrupted
    // save, then loads.
    void SetDirectory(const std::string& directory);

    static const char headerText[];
    static const int optionsVersion = 512;
    static const char fileName[];
    static int showDirections;
    static std::string optionsPath;
};
