#include "comp/noktrarules/control/support/PelmLoggerImpl.h"

#include <iostream>

namespace noktrarules_27_0 {

PelmLoggerImpl::PelmLoggerImpl(ILogger* delegat)
    : debug_(delegat != nullptr && delegat->isDebugEnabled()),
      info_(delegat != nullptr && delegat->isInfoEnabled()),
      trace_(delegat != nullptr && delegat->isTraceEnabled()),
      warn_(delegat == nullptr || delegat->isWarnEnabled()),
      error_(delegat == nullptr || delegat->isErrorEnabled()),
      fatal_(delegat == nullptr || delegat->isFatalEnabled()),
      delegat_(delegat) {}

void PelmLoggerImpl::schreibe(void (ILogger::*stufe)(const std::string&), bool aktiv,
                              std::string_view praefix, const std::string& text) const {
    if (delegat_ != nullptr) {
        (delegat_->*stufe)(text);
    } else if (aktiv) {
        std::cerr << praefix << text << std::endl;
    }
}

}  // namespace noktrarules_27_0
