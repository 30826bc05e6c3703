/*
 * Forwards to an owned payload iterator and reports each construction, step and access to the
 * logger. Message texts pass through `alsText`, and `trace` builds them only when tracing is on.
 * Reading an element checks the position first, whereas `next` forwards without a check.
 */
#include "comp/noktrarules/values/operators/FeldWerteIteratorWrapper.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "comp/noktrarules/control/api/ILogger.h"

namespace noktrarules_27_0 {

namespace {

/// Only a stream writes addresses.
template <typename... Teile>
std::string alsText(const Teile&... teile) {
    std::ostringstream text;
    // Keeps the global locale from putting digit grouping into the numbers.
    text.imbue(std::locale::classic());
    (text << ... << teile);
    return text.str();
}

}  // namespace

template <typename... Teile>
void FeldWerteIteratorWrapper::trace(const Teile&... teile) const {
    if (logger_ != nullptr && logger_->isTraceEnabled()) {
        logger_->trace(alsText(teile...));
    }
}

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger_(logger), iterator_(iterator) {
    // The iterator is already owned here, so it is released even if tracing throws.
    trace("Neuer FeldWerteIteratorWrapper fuer iterator @", iterator);
}

void FeldWerteIteratorWrapper::next() {
    trace("FeldWerteIterator @", iterator_.get(), " wird weitergeschaltet.");
    iterator_->next();
}

const IIdentifier& FeldWerteIteratorWrapper::aktuellerIdentifier() const {
    if (!hasNext()) {
        // Built even without a logger, because the exception carries the same text.
        const std::string meldung =
            alsText("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @", iterator_.get(),
                    " abzufragen, aber dieser iterator ist nicht gueltig.");
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(meldung);
        }
        throw std::runtime_error(meldung);
    }
    const IIdentifier* element = iterator_->getIdentifier();
    // Writes the address of the element, not its content.
    trace("Aktuelles Element des FeldWerteIterators @", iterator_.get(), " liefert <", element, ">.");
    return *element;
}

}  // namespace noktrarules_27_0
