// The yardstick: one SAX2 pass over a file that does nothing with what it reads.

#include <memory>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

int main(int argc, char** argv) {
    using namespace xercesc;
    if (argc != 2) {
        return 2;
    }
    XMLPlatformUtils::Initialize();
    {
        DefaultHandler handler;
        const std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
        reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        reader->parse(argv[1]);
    }
    XMLPlatformUtils::Terminate();
}
