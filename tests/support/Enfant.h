#pragma once
// Child processes for the tests of files under failure: a limit on file size, a kill at a
// random moment, and a timeout for what could block.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs the function in a child process; its result is the child's exit code. -1 when the child
// died of a signal, -2 when it had not finished within the delay (it is then killed).
int dansUnEnfant(const std::function<int()>& f, int delaiMs = 60000);

// Starts the function in a child process and kills it after the given microseconds; waits
// for it. True when the kill came before the child ended by itself.
bool tuerEnCours(const std::function<void()>& boucle, int apresMicrosecondes);

// While it lives, a test that blocks longer than the delay is ended with a message.
class Minuteur {
public:
    explicit Minuteur(int secondes);
    ~Minuteur();
};

// Runs each function in a child process of its own, all of them at once (they start together),
// and gives their exit codes in order, as dansUnEnfant does for one.
std::vector<int> ensembleDansDesEnfants(const std::vector<std::function<int()>>& fonctions, int delaiMs = 120000);

// Another program of the test binary, for tests that need real processes that started as programs
// do (exec, not fork): main() runs it instead of the tests when the first argument is
// --enfant=<name>, once the application is made, and exits with its code. It gets the arguments
// that follow the name.
struct ProgrammeEnfant {
    using Principal = int (*)(const std::vector<std::string>& arguments);
    ProgrammeEnfant(const char* nom, Principal principal);
};
// The code of the program the command line names; nothing when it names none.
std::optional<int> lancerProgrammeDemande(int argc, char** argv);

// One of those programs started from this binary, with a pipe to its input and one from its
// output; its errors go to this process's. It is killed when this process dies, and when the
// object goes while it still runs.
class ProcessusEnfant {
public:
    ProcessusEnfant(const std::string& programme, const std::vector<std::string>& arguments);
    ~ProcessusEnfant();
    ProcessusEnfant(const ProcessusEnfant&) = delete;
    ProcessusEnfant& operator=(const ProcessusEnfant&) = delete;

    // A line of its output, without its end; nothing when its output ended first or when no
    // line came within the delay.
    std::optional<std::string> ligne(std::chrono::milliseconds delai);
    bool ecrire(const std::string& texte);
    // Its input ends: the program reads the end of the file.
    void fermerEntree();
    // Waits for its end: its exit code, -1 when a signal ended it (signal() tells which), -2
    // when it had not ended within the delay (it is then killed).
    int attendre(std::chrono::milliseconds delai);
    int signal() const { return signal_; }

private:
    int pid_ = -1;
    int entree_ = -1;
    int sortie_ = -1;
    std::string lu_;
    int signal_ = 0;
};
