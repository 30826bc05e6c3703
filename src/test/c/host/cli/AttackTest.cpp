/*
 * Gives hostile documents to the built host program and expects each to end in a fixed result
 * code. A bait file and a bait port stand where the documents point, and one poll tells whether
 * either was touched. After each run the sandbox must still hold nothing but the bait file. At the
 * end the test touches the bait itself to show that it would have noticed.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "comp/base/Concat.h"
#include "host/cli/HostProgram.h"

#include "support/Repeated.h"
#include "support/Transfer.h"

namespace support {
namespace {

using alvo::concat;

/// A file and a port that an attack points to, and whether either was touched.
class Bait {
public:
    // The file has to exist already, since a watch can only be placed on an existing one.
    explicit Bait(const std::string& file) : fileUrl("file://" + file) {
        // The watch covers every kind of event, so merely opening the file counts as touching it.
        EXPECT_GE(inotify_add_watch(watch_, file.c_str(), IN_ALL_EVENTS), 0);

        // The port is left at 0, so the system picks a free one on the loopback address.
        // getsockname then fills in the real number for the URL, which is why it has to come after
        // bind.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 8) == 0 &&
                    getsockname(listener_, generic, &size) == 0);
        httpUrl = concat("http://127.0.0.1:", ntohs(address.sin_port), "/x");
    }

    ~Bait() {
        close(watch_);
        close(listener_);
    }

    bool taken() const {
        // The timeout of 0 makes poll answer at once. A file event or a waiting connection makes a
        // descriptor readable. Nothing is read or accepted here, so the answer stays true once it
        // has been true.
        pollfd events[] = {{watch_, POLLIN}, {listener_, POLLIN}};
        return poll(events, 2, 0) > 0;
    }

    std::string fileUrl;
    std::string httpUrl;

private:
    int watch_ = inotify_init1(IN_CLOEXEC);
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

std::string entityBomb() {
    std::string doctype = "<!DOCTYPE Noktra [<!ENTITY e0 'ha'>";
    // Each level refers ten times to the one below, so e1 stands for 10 copies of "ha" and e12 for
    // 10 to the power of 12, or two terabytes from some 700 characters.
    for (int level = 1; level <= 12; ++level) {
        doctype += concat("<!ENTITY e", level, " '", repeated(concat("&e", level - 1, ';'), 10), "'>");
    }
    return doctype + "]>";
}

/// Each of these would keep the pattern busy for some 25 ms.
std::vector<Block> shortBacktrackers() {
    const std::string xml =
        gueltig().mit("Kz09", kHerstellerId + std::string(37, '*') + std::string(86, 'x')).xml();
    std::vector<Block> blocks;
    // A thousand blocks of 25 ms would take about 25 seconds, well over the limit of 10 that the
    // test sets. Each block gets its own number as ticket, because a repeated ticket would end the
    // run with another code.
    while (blocks.size() < 1'000) {
        blocks.push_back({xml, concat(blocks.size())});
    }
    return blocks;
}

std::string schemaLocations(const std::string& url) {
    // The blanks at both ends part these attributes from the tag name and from the attributes that
    // follow.
    return concat(" xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='",
                  url, "' xsi:schemaLocation='http://www.noktra.example/2002/XMLSchema ", url, "' ");
}

using Attack = HostProgram;

TEST_F(Attack, EndsInAResultCodeAndTouchesNothing) {
    // The name is chosen for the last case: with the ticket "../geheim_" the pattern aus/%t.pdf
    // leads to exactly this file.
    const Bait bait(sandbox.write("geheim_.pdf", "4711"));
    const std::string valid = transfer(gueltig());
    const auto withKz81 = [](const std::string& markup) {
        return Block{ersetzt(gueltig().xml(), "10000", markup)};
    };
    const auto withSchema = [&valid](const std::string& tag, const std::string& url) {
        return ersetzt(valid, tag + ' ', tag + schemaLocations(url));
    };
    const auto entity = [](const std::string& url) {
        return "<!DOCTYPE Noktra [<!ENTITY x SYSTEM '" + url + "'>]>";
    };
    const auto withAttributesDeclared = [&](int count, const std::string& kind) {
        // The 5000 elements would each receive every declared default, so 200 of them would make a
        // million attributes from a short document.
        return transfer({withKz81(repeated("<a/>", 5000))},
                        "<!DOCTYPE Noktra [<!ATTLIST a" + numbered(" v", " CDATA " + kind, count) + ">]>");
    };

    const struct {
        const char* label;
        std::string document;
        int code;
        // The document is passed on the standard input, which "-" stands for.
        std::vector<std::string> command = {"check", "-"};
    } cases[] = {
        {"entity from a file", transfer({withKz81("&x;")}, entity(bait.fileUrl)), 610301006},
        {"entity from the network", transfer({withKz81("&x;")}, entity(bait.httpUrl)), 610301006},
        {"parameter entity",
         transfer({Block{}}, "<!DOCTYPE Noktra [<!ENTITY % x SYSTEM '" + bait.fileUrl + "'>%x;]>"),
         610301006},
        {"DTD from a file", transfer({Block{}}, "<!DOCTYPE Noktra SYSTEM '" + bait.fileUrl + "'>"), 0},
        {"DTD from the network", transfer({Block{}}, "<!DOCTYPE Noktra SYSTEM '" + bait.httpUrl + "'>"), 0},
        {"schema of the envelope from a file", withSchema("<Noktra", bait.fileUrl), 0},
        {"schema of the envelope from the network", withSchema("<Noktra", bait.httpUrl), 0},
        {"schema of the payload from a file", withSchema("<Anmeldungssteuern", bait.fileUrl), 0},
        {"schema of the payload from the network", withSchema("<Anmeldungssteuern", bait.httpUrl), 0},
        {"entity bomb", transfer({withKz81("&e12;")}, entityBomb()), 610301006},
        {"attribute defaults", withAttributesDeclared(200, "'x'"), 610301006},
        {"endless attribute declarations", withAttributesDeclared(1000, "#IMPLIED"), 610301006},
        {"endless attributes", transfer({withKz81("<a" + numbered(" v", "=''", 200'000) + "/>")}), 610301006},
        {"deep nesting", transfer({withKz81(repeated("<a>", 100'000) + repeated("</a>", 100'000))}),
         610301006},
        {"backtracking in Kz09", transfer(gueltig().mit("Kz09", kHerstellerId + std::string(440, '*'))),
         610001002},
        {"backtracking in many short Kz09", transfer(shortBacktrackers()), 610001002},
        {"endless number", transfer({withKz81(std::string(99'999, '9'))}), 610001002},
        {"invisible character in an amount", transfer({withKz81("12&#x200B;34")}), 610001002},
        {"ticket that leaves the folder",
         transfer({Block{.ticket = "../geheim_"}, Block{}}),
         610001032,
         {"print", "-", "--output", "aus/%t.pdf"}},
    };
    // Needed by the last case, whose output pattern leads through this folder.
    std::filesystem::create_directory(sandbox.path("aus"));
    for (const auto& [label, document, code, command] : cases) {
        // Each takes milliseconds. The limit only turns an attack that works into a failed test.
        std::vector<std::string> limited{"timeout", "10", ALVO_HOST_PROGRAM};
        limited.insert(limited.end(), command.begin(), command.end());
        const ProgramResult result = sandbox.run(limited, document);
        // Outside DTDs and schema locations are ignored, so those documents still pass with code
        // 0, while entities that are declared and used end the reading.
        EXPECT_EQ(codeOf(result), code) << label << '\n' << result.err;
        // Ends the whole test, because taken stays true and would blame the cases that follow.
        ASSERT_FALSE(bait.taken()) << label;
        EXPECT_THAT(sandbox.files(), testing::ElementsAre("geheim_.pdf")) << label;
    }

    // Has to come last. It proves that the watch works, without which the checks in the loop would
    // mean nothing.
    sandbox.read("geheim_.pdf");
    EXPECT_TRUE(bait.taken());
}

}  // namespace
}  // namespace support
