#pragma once

#include <stdexcept>
#include <string>

#include "host/api/Export.h"

namespace alvo::print2 {

/// Thrown to abort a printout.
class ALVO_API PrintException : public std::runtime_error {
public:
    /// `sourceFile` must be a literal.
    PrintException(const std::string& text, const char* sourceFile, int sourceLine)
        : std::runtime_error(text), sourceFile_(sourceFile), sourceLine_(sourceLine) {}

    const char* getSourceFile() const { return sourceFile_; }
    int getSourceLine() const { return sourceLine_; }

private:
    const char* sourceFile_;
    int sourceLine_;
};

}  // namespace alvo::print2
