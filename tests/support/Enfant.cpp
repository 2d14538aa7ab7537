/*
 * Runs test code in child processes and bounds every wait on them by a delay, polling waitpid
 * about once a millisecond and killing what overruns with SIGKILL. Results follow one code: the
 * exit code, -1 for death by a signal, -2 for a timeout, and -3 for each function when
 * ensembleDansDesEnfants cannot make its start pipe. Child programs register by name in a static
 * map through ProgrammeEnfant objects. lancerProgrammeDemande looks up the --enfant= argument in
 * that map, and ProcessusEnfant re-execs /proc/self/exe with it, talking to the child through two
 * pipes. Minuteur arms SIGALRM so that a blocked test prints a message and exits with code 3.
 */
#include "Enfant.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

void dormirMicrosecondes(long us)
{
    // Whole seconds and nanoseconds: 1500000 µs gives {1 s, 500000000 ns}. nanosleep writes the
    // time left back into t when a signal interrupts it, so the loop sleeps the full time.
    timespec t{us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&t, &t) != 0) {
    }
}

void bloque(int)
{
    // A signal handler: only write and _exit, both async-signal-safe, with no stdio.
    const char m[] = "\nBLOQUÉ : le test a dépassé son délai\n";
    (void)!write(2, m, sizeof m - 1);
    _exit(3);
}

} // namespace

int dansUnEnfant(const std::function<int()>& f, int delaiMs)
{
    // Buffered output is flushed first, or both processes would write it.
    std::fflush(nullptr);
    const pid_t pid = fork();
    // _exit skips the parent's atexit handlers and static destructors. Only the low 8 bits of f's
    // result reach the parent.
    if (pid == 0)
        _exit(f());
    int statut = 0;
    // delaiMs + 1 rounds of a 1 ms sleep, so the delay is approximate.
    for (int attente = 0; attente <= delaiMs; ++attente) {
        if (waitpid(pid, &statut, WNOHANG) == pid)
            return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
        dormirMicrosecondes(1000);
    }
    kill(pid, SIGKILL);
    // Reaped after the kill, so no zombie is left.
    waitpid(pid, &statut, 0);
    return -2;
}

std::vector<int> ensembleDansDesEnfants(const std::vector<std::function<int()>>& fonctions, int delaiMs)
{
    std::fflush(nullptr);
    // Each child waits until the pipe closes: none has a head start while the others fork.
    int depart[2];
    if (pipe(depart) != 0)
        return std::vector<int>(fonctions.size(), -3);
    std::vector<pid_t> pids;
    for (const auto& f : fonctions) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child closes its own write end, or its read could never see end of file.
            close(depart[1]);
            char c;
            // read returns 0 only once every write end is closed, which happens when the parent
            // closes its own after the last fork.
            while (read(depart[0], &c, 1) > 0) {
            }
            close(depart[0]);
            _exit(f());
        }
        pids.push_back(pid);
    }
    close(depart[0]);
    // This close releases all the children together.
    close(depart[1]);
    // -2 stays for any child that has not finished when the delay ends.
    std::vector<int> codes(pids.size(), -2);
    std::vector<bool> finis(pids.size(), false);
    size_t restants = pids.size();
    for (int attente = 0; attente <= delaiMs && restants > 0; ++attente) {
        for (size_t i = 0; i < pids.size(); ++i) {
            int statut = 0;
            if (!finis[i] && waitpid(pids[i], &statut, WNOHANG) == pids[i]) {
                finis[i] = true;
                --restants;
                codes[i] = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
            }
        }
        if (restants > 0)
            dormirMicrosecondes(1000);
    }
    // Children still running are killed and reaped.
    for (size_t i = 0; i < pids.size(); ++i) {
        if (!finis[i]) {
            kill(pids[i], SIGKILL);
            int statut = 0;
            waitpid(pids[i], &statut, 0);
        }
    }
    return codes;
}

bool tuerEnCours(const std::function<void()>& boucle, int apresMicrosecondes)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        boucle();
        _exit(0);
    }
    dormirMicrosecondes(apresMicrosecondes);
    kill(pid, SIGKILL);
    int statut = 0;
    waitpid(pid, &statut, 0);
    // False when the loop returned and _exit(0) came before the kill.
    return WIFSIGNALED(statut);
}

Minuteur::Minuteur(int secondes)
{
    // alarm holds one timer per process: a second Minuteur restarts it, and either destructor
    // cancels it.
    std::signal(SIGALRM, bloque);
    alarm(static_cast<unsigned>(secondes));
}

Minuteur::~Minuteur()
{
    alarm(0);
}

namespace {

std::map<std::string, ProgrammeEnfant::Principal>& programmes()
{
    // A function-local static is built on first use, so ProgrammeEnfant objects made during static
    // initialisation in any file find the map ready.
    static std::map<std::string, ProgrammeEnfant::Principal> p;
    return p;
}

const std::string optionEnfant = "--enfant=";

} // namespace

ProgrammeEnfant::ProgrammeEnfant(const char* nom, Principal principal)
{
    // A name registered twice keeps the last function.
    programmes()[nom] = principal;
}

std::optional<int> lancerProgrammeDemande(int argc, char** argv)
{
    // rfind at position 0 tests for a prefix: "--enfant=lecteur" matches and gives the name
    // "lecteur".
    if (argc < 2 || std::string(argv[1]).rfind(optionEnfant, 0) != 0)
        return std::nullopt;
    const auto p = programmes().find(std::string(argv[1]).substr(optionEnfant.size()));
    if (p == programmes().end()) {
        std::fprintf(stderr, "Programme enfant inconnu : %s\n", argv[1]);
        return 125;
    }
    return p->second(std::vector<std::string>(argv + 2, argv + argc));
}

ProcessusEnfant::ProcessusEnfant(const std::string& programme, const std::vector<std::string>& arguments)
{
    // Everything the child needs is made before the fork: it only execs.
    std::vector<std::string> args{"/proc/self/exe", optionEnfant + programme};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int versEnfant[2], depuisEnfant[2];
    // O_CLOEXEC keeps the pipe ends out of the exec'd program. Only the dup2 copies on 0 and 1,
    // which have no close-on-exec flag, survive the exec.
    if (pipe2(versEnfant, O_CLOEXEC) != 0)
        return;
    if (pipe2(depuisEnfant, O_CLOEXEC) != 0) {
        close(versEnfant[0]);
        close(versEnfant[1]);
        return;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child gets SIGKILL when the thread that forked it ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(versEnfant[0], 0);
        dup2(depuisEnfant[1], 1);
        execv(argv[0], argv.data());
        // 127 when exec fails.
        _exit(127);
    }
    // The parent closes the child's ends, so the child sees end of file on its input at
    // fermerEntree, and the parent sees it on the output once the child closes it.
    close(versEnfant[0]);
    close(depuisEnfant[1]);
    entree_ = versEnfant[1];
    sortie_ = depuisEnfant[0];
    // A failed fork leaves no descriptor open and pid_ at -1.
    if (pid < 0) {
        fermerEntree();
        close(sortie_);
        sortie_ = -1;
        return;
    }
    pid_ = pid;
}

ProcessusEnfant::~ProcessusEnfant()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int statut = 0;
        waitpid(pid_, &statut, 0);
    }
    fermerEntree();
    if (sortie_ >= 0)
        close(sortie_);
}

std::optional<std::string> ProcessusEnfant::ligne(std::chrono::milliseconds delai)
{
    const auto limite = std::chrono::steady_clock::now() + delai;
    for (;;) {
        // A complete line already buffered is returned even after the output ended. A last line
        // without '\n' is never returned.
        if (const auto fin = lu_.find('\n'); fin != std::string::npos) {
            std::string l = lu_.substr(0, fin);
            lu_.erase(0, fin + 1);
            return l;
        }
        if (sortie_ < 0)
            return std::nullopt;
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        if (reste.count() <= 0)
            return std::nullopt;
        pollfd p{sortie_, POLLIN, 0};
        // Waits at most 1 s at a time, then recomputes the time left.
        const int n = poll(&p, 1, int(std::min<long long>(reste.count(), 1000)));
        if (n < 0 && errno != EINTR)
            return std::nullopt;
        if (n <= 0)
            continue;
        char tampon[4096];
        const ssize_t k = read(sortie_, tampon, sizeof tampon);
        if (k < 0 && errno == EINTR)
            continue;
        // 0 is end of file. sortie_ at -1 makes the next round return nothing once the buffered
        // lines are used up.
        if (k <= 0) {
            close(sortie_);
            sortie_ = -1;
            continue;
        }
        lu_.append(tampon, size_t(k));
    }
}

bool ProcessusEnfant::ecrire(const std::string& texte)
{
    // A child that has died must not end this process with SIGPIPE.
    const auto ancien = std::signal(SIGPIPE, SIG_IGN);
    size_t ecrit = 0;
    while (entree_ >= 0 && ecrit < texte.size()) {
        const ssize_t k = write(entree_, texte.data() + ecrit, texte.size() - ecrit);
        if (k < 0 && errno == EINTR)
            continue;
        // A write of 0 or an error other than EINTR stops the loop, and a partial write returns
        // false. With no input pipe, only an empty text gives true.
        if (k <= 0)
            break;
        ecrit += size_t(k);
    }
    std::signal(SIGPIPE, ancien);
    return ecrit == texte.size();
}

void ProcessusEnfant::fermerEntree()
{
    if (entree_ >= 0)
        close(entree_);
    entree_ = -1;
}

int ProcessusEnfant::attendre(std::chrono::milliseconds delai)
{
    // No child was started, or it was already waited for.
    if (pid_ <= 0)
        return -2;
    const auto limite = std::chrono::steady_clock::now() + delai;
    int statut = 0;
    while (waitpid(pid_, &statut, WNOHANG) != pid_) {
        if (std::chrono::steady_clock::now() > limite) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &statut, 0);
            pid_ = -1;
            return -2;
        }
        dormirMicrosecondes(1000);
    }
    // pid_ at -1 keeps the destructor from killing or waiting for a pid already reaped.
    pid_ = -1;
    if (WIFSIGNALED(statut)) {
        signal_ = WTERMSIG(statut);
        return -1;
    }
    return WEXITSTATUS(statut);
}
