#include "support/LogFile.h"

#include <fstream>
#include <sstream>

std::string ReadLogFile() {
    std::ifstream in("log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
