#pragma once

namespace alvo {

/// Keeps the XML platform initialised while it lives. Whatever owns an object of the platform declares one of
/// these before it, so that the order in which statics go at unload does not matter.
///
/// Starting the platform is slow, so the first of these also keeps it up until this library is unloaded.
/// The platform counts, and other libraries may hold it too.
class XmlPlatform {
public:
    XmlPlatform();

private:
    struct Initialisation {
        Initialisation();
        ~Initialisation();
        Initialisation(const Initialisation&) = delete;
        Initialisation& operator=(const Initialisation&) = delete;
    };

    Initialisation own_;
};

}  // namespace alvo
