/*
 * Covers two checks on a whole call: that no ticket occurs twice, and that the PDF file of each
 * block can be written before anything is printed. The second one works on the file system of the
 * host, which the fixture replaces by maps of directories and files and a list of the files
 * created. It determines all file names first, then tries the files one by one and stops at the
 * first that fails.
 */
#include "comp/alvoqim2/steps/VorgangChecks.h"

#include <filesystem>

#include <sys/file.h>
#include <unistd.h>

#include "comp/alvoqim2/CallFixture.h"

namespace alvo::qim2 {
namespace {

using namespace iface;

using CheckNutzdatenTicketsTest = CallFixture;

TEST_F(CheckNutzdatenTicketsTest, StopsAtTheFirstTicketThatComesAgain) {
    // Tickets are compared with their case, and an empty one counts as a ticket like the others.
    mitBloecken({"A", "a", ""});
    EXPECT_EQ(run(CheckNutzdatenTickets()), kOk);
    mitBloecken({"A", "B", "A", "B"});
    EXPECT_EQ(run(CheckNutzdatenTickets()), kTicketMehrfach);
    // B comes twice as well, but the check has already stopped at the second A.
    EXPECT_THAT(host.log, ElementsAre("4 Nutzdatenticket A kommt mehrfach vor"));
    EXPECT_THAT(ergebnis.getFehler(), IsEmpty());
}

class CheckPrintWriteAccessTest : public CallFixture {
protected:
    CheckPrintWriteAccessTest() {
        vorgang.parameter.druck = true;
        mitBloecken({"T1", "T2"});
    }

    int check() { return run(CheckPrintWriteAccess()); }
};

TEST_F(CheckPrintWriteAccessTest, TriesEachBlocksFileAndLeavesNoneBehind) {
    EXPECT_EQ(check(), kOk);
    EXPECT_THAT(host.angelegt, ElementsAre("/daten/out_T1.pdf", "/daten/out_T2.pdf"));
    // Files that the check created to try the path are removed again.
    EXPECT_THAT(host.dateien, IsEmpty());
}

TEST_F(CheckPrintWriteAccessTest, ConcernsOnlyAnUnsignedCallThatIsToBePrinted) {
    // Without directories no file can be created. Only T1 is logged because the check ends there.
    host.verzeichnisse.clear();
    EXPECT_EQ(check(), kPdfNichtSchreibbar);
    EXPECT_THAT(host.log,
                ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht angelegt werden: /daten/out_T1.pdf"));
    vorgang.parameter.signiert = true;
    EXPECT_EQ(check(), kOk);
    vorgang.parameter.signiert = vorgang.parameter.druck = false;
    EXPECT_EQ(check(), kOk);
}

TEST_F(CheckPrintWriteAccessTest, AnExistingFileMustBeWritableAndNotInUse) {
    // A real file is needed for the lock, while the entry in the host's map decides whether it
    // counts as writable. With a single block the path is used as it is, without the ticket.
    std::string pfad = testing::TempDir() + "ausdruck-XXXXXX";
    const int datei = mkstemp(pfad.data());
    mitBloecken({"T1"});
    vorgang.parameter.pdfDateiname = pfad;

    host.dateien[pfad].schreibbar = false;
    EXPECT_EQ(check(), kPdfNichtSchreibbar);
    host.dateien[pfad].schreibbar = true;
    EXPECT_EQ(check(), kOk);
    // A lock made by flock belongs to the open file, so it also conflicts with a second opening in
    // the same process. Even a shared lock counts as use.
    flock(datei, LOCK_SH);
    EXPECT_EQ(check(), kPdfNichtSchreibbar);

    const std::string zeile = "4 PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + pfad;
    EXPECT_THAT(host.log, ElementsAre(zeile, zeile));
    // A file that was there before must not be deleted by the check.
    EXPECT_TRUE(host.dateien.contains(pfad));
    close(datei);
    std::filesystem::remove(pfad);
}

TEST_F(CheckPrintWriteAccessTest, TouchesNoFileWhenAnyTicketLeadsElsewhere) {
    mitBloecken({"T1", "../../x"});
    EXPECT_EQ(check(), kInternerFehler);
    // T1 alone would be fine and comes first, yet no file is created for it, since the names of
    // all blocks are settled beforehand.
    EXPECT_THAT(host.angelegt, IsEmpty());
    EXPECT_THAT(host.log,
                ElementsAre("4 Das Nutzdatenticket \"../../x\" kann nicht Teil eines Dateinamens sein",
                            "4 Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

TEST_F(CheckPrintWriteAccessTest, NeedsTheHostsFileSystem) {
    // A factory that yields nothing and a missing factory end in the same code but in different
    // log lines.
    host.answerNullFor<IFileSystemObject>();
    EXPECT_EQ(check(), kInternerFehler);
    host.withdrawFactory<IFileSystemObject>();
    EXPECT_EQ(check(), kInternerFehler);
    EXPECT_THAT(host.log, ElementsAre("4 Dateisystemobjekt kann nicht instanziiert werden",
                                      "4 Factory fuer Dateisystemobjekt kann nicht instanziiert werden"));
}

}  // namespace
}  // namespace alvo::qim2
