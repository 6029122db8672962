// Output tokens as Rust text, and formatting that text with rustfmt.
#include <errno.h>     // exec failure codes
#include <fcntl.h>     // close-on-exec, non-blocking pipes
#include <poll.h>      // feeding and draining the child at once
#include <signal.h>    // SIGPIPE while writing to the child
#include <sys/wait.h>  // the child's exit status
#include <unistd.h>    // fork, exec, pipes

#include "expand_tool.hpp"

namespace zd_tool {
namespace {

// Multi-character operators, longest first, that a run of joint
// punctuation spells. `<` and `>` stay single so that angle brackets can
// be counted; a joint one is still glued to what follows.
const char *const operators[] = {
    "...", "..=", "::", "->", "=>", "==", "!=", "&&", "||",
    "..",  "+=",  "-=", "*=", "/=", "%=", "^=", "&=", "|=",
};

// Words after which a path, `(` or `<` is not a continuation of a name.
bool is_keyword(std::string_view s) {
    static const char *const words[] = {
        "as",     "async",  "await", "break", "const", "continue", "dyn",    "else",   "enum",
        "extern", "fn",     "for",   "if",    "impl",  "in",       "let",    "loop",   "match",
        "mod",    "move",   "mut",   "pub",   "ref",   "return",   "static", "struct", "trait",
        "type",   "unsafe", "use",   "where", "while", "yield",
    };
    for (const char *w : words)
        if (s == w) return true;
    return false;
}

// A token of the layout: a word, a lifetime, a literal, an operator (one
// or more punctuation characters) or a delimiter.
struct Atom {
    enum Kind : uint8_t { Word, Lifetime, Literal, Op, Open, Close };
    Kind kind = Word;
    std::string text;
    zd::Delim delim = zd::Delim::Paren;
    bool glue_next = false;  // joint punctuation written against what follows
};

std::vector<Atom> atoms_of(const std::vector<Token> &tokens) {
    std::vector<Atom> atoms;
    atoms.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        Atom a;
        switch (t.kind) {
        case Token::Ident: a.text = t.text; break;
        case Token::Literal:
            a.kind = Atom::Literal;
            a.text = t.text;
            break;
        case Token::Open:
        case Token::Close:
            // A None-delimited group is invisible in source text.
            if (t.delim == zd::Delim::None) continue;
            a.kind = t.kind == Token::Open ? Atom::Open : Atom::Close;
            a.delim = t.delim;
            break;
        case Token::Punct: {
            if (t.punct == '\'' && t.joint && i + 1 < tokens.size() &&
                tokens[i + 1].kind == Token::Ident) {
                a.kind = Atom::Lifetime;
                a.text = "'" + tokens[i + 1].text;
                ++i;
                break;
            }
            // The joint run starting here, as characters.
            std::string run(1, t.punct);
            for (size_t k = i; k + 1 < tokens.size() && tokens[k].kind == Token::Punct &&
                               tokens[k].joint && tokens[k + 1].kind == Token::Punct;
                 ++k)
                run += tokens[k + 1].punct;
            size_t take = 1;
            if (t.punct != '<' && t.punct != '>') {
                for (const char *op : operators) {
                    const std::string_view o(op);
                    if (run.compare(0, o.size(), o) == 0) {
                        take = o.size();
                        break;
                    }
                }
            }
            a.kind = Atom::Op;
            a.text = run.substr(0, take);
            const Token &last = tokens[i + take - 1];
            a.glue_next =
                last.joint && i + take < tokens.size() && tokens[i + take].kind == Token::Punct;
            i += take - 1;
            break;
        }
        }
        atoms.push_back(std::move(a));
    }
    return atoms;
}

// Whether two punctuation characters written together would read as one
// operator or start a comment.
bool fuses(char a, char b) {
    static const char *const pairs[] = {"::", "->", "=>", "==", "!=", "<=", ">=", "&&",
                                        "||", "..", "+=", "-=", "*=", "/=", "%=", "^=",
                                        "&=", "|=", "<<", ">>", "<-", "//", "/*", "*/"};
    for (const char *p : pairs)
        if (p[0] == a && p[1] == b) return true;
    return false;
}

// What an atom turned out to be, for the spacing of the next one.
enum class Role : uint8_t {
    Plain,
    AngleOpen,
    AngleClose,
    ImplClose,  // `>` of an impl's parameters
    Unary,
    PipeOpen,
    PipeClose,
    Pound,      // `#` of an attribute
    InnerBang,  // `!` of `#![...]`
    MacroBang,  // `!` of a macro invocation
    PathSep,    // `::`
    Dot,        // `.` and ranges
};

class Printer {
public:
    explicit Printer(const std::vector<Atom> &atoms) : atoms_(atoms) { groups_.push_back(Group{}); }
    std::string run();

private:
    struct Group {
        zd::Delim delim = zd::Delim::Brace;  // the outermost level reads like a block
        bool attr = false;                   // the brackets of an attribute
        bool empty = false;                  // nothing between the delimiters
        int angle = 0;                       // open angle brackets inside this group
        bool pipe_open = false;              // between the pipes of a closure's parameters
        bool where = false;                  // in a where clause, before the body or `;`
        int impl_angle = -1;  // the depth of an open `impl <`, whose `>` a path may follow
    };

    bool in_block() const { return groups_.back().delim == zd::Delim::Brace; }
    void newline() {
        if (!line_start_) {
            out_ += '\n';
            line_start_ = true;
        }
    }
    void put(std::string_view s, bool space) {
        if (line_start_) {
            out_.append(static_cast<size_t>(indent_) * 4, ' ');
            line_start_ = false;
        } else if (space) {
            out_ += ' ';
        }
        out_ += s;
    }
    bool word_like(const Atom *a) const {
        return a && a->kind == Atom::Word && !is_keyword(a->text);
    }
    bool is_word(const Atom *a, std::string_view w) const {
        return a && a->kind == Atom::Word && a->text == w;
    }
    bool is_close(const Atom *a) const {
        return a && a->kind == Atom::Close && a->delim != zd::Delim::Brace;
    }
    // Whether an operator here starts an operand: after an operator, an
    // opening delimiter, or a keyword such as `match` or `return`.
    bool operand_position() const {
        if (!prev_) return true;
        switch (prev_->kind) {
        case Atom::Open: return true;
        case Atom::Op:
            return prev_role_ != Role::AngleClose && prev_role_ != Role::ImplClose &&
                   prev_role_ != Role::PipeClose;
        case Atom::Word: return is_keyword(prev_->text) && prev_->text != "as";
        default: return false;
        }
    }
    Role role_of(const Atom &a);
    bool space_before(const Atom &a, Role role) const;
    void close_group(const Atom &a, const Atom *next);

    const std::vector<Atom> &atoms_;
    std::vector<Group> groups_;
    std::string out_;
    int indent_ = 0;
    bool line_start_ = true;
    const Atom *prev_ = nullptr;
    Role prev_role_ = Role::Plain;
};

Role Printer::role_of(const Atom &a) {
    if (a.kind != Atom::Op) return Role::Plain;
    Group &g = groups_.back();
    const std::string &s = a.text;
    if (s == "::") return Role::PathSep;
    if (s == "." || s == ".." || s == "..." || s == "..=") return Role::Dot;
    if (s == "#") return Role::Pound;
    if (s == "<") {
        // A comparison only follows a value that cannot take arguments.
        if (prev_ && (prev_->kind == Atom::Literal || is_close(prev_))) return Role::Plain;
        if (is_word(prev_, "impl")) g.impl_angle = g.angle;
        ++g.angle;
        return Role::AngleOpen;
    }
    if (s == ">") {
        if (g.angle == 0) return Role::Plain;
        --g.angle;
        if (g.angle == g.impl_angle) {
            // `impl < T > :: core :: ops :: Add`: the trait's path is no
            // continuation of the parameters.
            g.impl_angle = -1;
            return Role::ImplClose;
        }
        return Role::AngleClose;
    }
    if (s == "!") {
        if (prev_role_ == Role::Pound) return Role::InnerBang;
        if (word_like(prev_)) return Role::MacroBang;
    }
    if (s == "|") {
        if (g.pipe_open) {
            g.pipe_open = false;
            return Role::PipeClose;
        }
        if (operand_position() || is_word(prev_, "move")) {
            g.pipe_open = true;
            return Role::PipeOpen;
        }
        return Role::Plain;
    }
    if ((s == "&" || s == "*" || s == "-" || s == "!" || s == "&&") && operand_position())
        return Role::Unary;
    return Role::Plain;
}

bool Printer::space_before(const Atom &a, Role role) const {
    if (!prev_) return false;
    if (prev_->glue_next) return false;
    // Alone punctuation stays apart from punctuation it would fuse with.
    if (prev_->kind == Atom::Op && a.kind == Atom::Op && fuses(prev_->text.back(), a.text[0]))
        return true;
    if (prev_->kind == Atom::Open) return false;
    switch (prev_role_) {
    case Role::AngleOpen:
    case Role::Unary:
    case Role::PipeOpen:
    case Role::Pound:
    case Role::InnerBang:
    case Role::PathSep:
    case Role::Dot: return false;
    case Role::MacroBang: return a.kind == Atom::Open && a.delim == zd::Delim::Brace;
    default: break;
    }
    const bool after_name = word_like(prev_) || prev_role_ == Role::AngleClose;
    switch (a.kind) {
    case Atom::Close: return false;
    case Atom::Open:
        if (a.delim == zd::Delim::Paren)
            return !(after_name || is_close(prev_) || is_word(prev_, "fn") ||
                     is_word(prev_, "pub"));
        if (a.delim == zd::Delim::Bracket) return !(word_like(prev_) || is_close(prev_));
        return true;
    case Atom::Op: break;
    default: return true;
    }
    const std::string &s = a.text;
    if (s == "," || s == ";" || s == "." || s == ":") return false;
    if (s == "?" || s == ".." || s == "..." || s == "..=")
        return !(word_like(prev_) || prev_->kind == Atom::Literal || is_close(prev_));
    if (role == Role::PathSep) return !after_name;
    if (role == Role::AngleOpen)
        return !(word_like(prev_) || is_word(prev_, "impl") || is_word(prev_, "for"));
    if (role == Role::AngleClose || role == Role::ImplClose || role == Role::PipeClose ||
        role == Role::MacroBang)
        return false;
    return true;
}

void Printer::close_group(const Atom &a, const Atom *next) {
    const Group g = groups_.back();
    groups_.pop_back();
    if (a.delim == zd::Delim::Brace && !g.empty) {
        --indent_;
        newline();
    }
    put(a.delim == zd::Delim::Paren ? ")" : a.delim == zd::Delim::Bracket ? "]" : "}", false);
    if (!in_block()) return;
    if (a.delim == zd::Delim::Brace) {
        // `};`, `},`, `} else` and the like stay on the closing line.
        const bool stays =
            next && ((next->kind == Atom::Op && (next->text == ";" || next->text == "," ||
                                                 next->text == "." || next->text == "?")) ||
                     is_close(next) || is_word(next, "else"));
        if (!stays) newline();
    } else if (g.attr) {
        newline();
    }
}

std::string Printer::run() {
    for (size_t i = 0; i < atoms_.size(); ++i) {
        const Atom &a = atoms_[i];
        const Atom *next = i + 1 < atoms_.size() ? &atoms_[i + 1] : nullptr;
        if (a.kind == Atom::Close) {
            if (groups_.size() > 1) close_group(a, next);
            prev_ = &a;
            prev_role_ = Role::Plain;
            continue;
        }
        const Role role = role_of(a);
        const bool space = space_before(a, role);
        if (a.kind == Atom::Open) {
            if (a.delim == zd::Delim::Brace) groups_.back().where = false;
            Group g;
            g.delim = a.delim;
            g.attr = a.delim == zd::Delim::Bracket &&
                     (prev_role_ == Role::Pound || prev_role_ == Role::InnerBang);
            g.empty = next && next->kind == Atom::Close;
            put(a.delim == zd::Delim::Paren     ? "("
                : a.delim == zd::Delim::Bracket ? "["
                                                : "{",
                space);
            groups_.push_back(g);
            if (a.delim == zd::Delim::Brace && !g.empty) {
                ++indent_;
                newline();
            }
        } else {
            put(a.text, space);
            Group &g = groups_.back();
            if (is_word(&a, "where")) g.where = true;
            // Statements end lines in blocks; so do the arms and fields of a
            // brace group, but not the commas of generics or where clauses.
            const bool ends_line =
                a.kind == Atom::Op && in_block() && g.angle == 0 &&
                (a.text == ";" || (a.text == "," && groups_.size() > 1 && !g.where));
            if (a.text == ";") g.where = false;
            if (ends_line) newline();
        }
        prev_ = &a;
        prev_role_ = role;
    }
    newline();
    return out_;
}

// Restores the SIGPIPE disposition on scope exit; a child that exits before
// reading all of its input must not end this process.
class IgnoreSigpipe {
public:
    IgnoreSigpipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~IgnoreSigpipe() { sigaction(SIGPIPE, &saved_, nullptr); }
    IgnoreSigpipe(const IgnoreSigpipe &) = delete;
    IgnoreSigpipe &operator=(const IgnoreSigpipe &) = delete;

private:
    struct sigaction saved_ {};
};

void close_fd(int &fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

std::string render(const std::vector<Token> &tokens) {
    const std::vector<Atom> atoms = atoms_of(tokens);
    return Printer(atoms).run();
}

Format rustfmt(const std::string &program, std::string_view text, std::string &formatted) {
    formatted.clear();
    IgnoreSigpipe sigpipe;
    int to_child[2], from_child[2], exec_status[2];
    if (pipe(to_child) != 0) return Format::Unavailable;
    if (pipe(from_child) != 0) {
        close(to_child[0]);
        close(to_child[1]);
        return Format::Unavailable;
    }
    if (pipe(exec_status) != 0) {
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) close(fd);
        return Format::Unavailable;
    }
    // The exec-status pipe closes on a successful exec, so reading it tells
    // whether the program started at all.
    fcntl(exec_status[1], F_SETFD, FD_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(to_child[0], 0);
        dup2(from_child[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1], exec_status[0]})
            close(fd);
        const char *argv[] = {program.c_str(), "--edition", "2021", "--emit", "stdout", nullptr};
        execvp(program.c_str(), const_cast<char *const *>(argv));
        const int e = errno;
        ssize_t ignored = write(exec_status[1], &e, sizeof e);
        (void)ignored;
        _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    close(exec_status[1]);
    int in = to_child[1], out = from_child[0], status_fd = exec_status[0];
    if (pid < 0) {
        close_fd(in);
        close_fd(out);
        close_fd(status_fd);
        return Format::Unavailable;
    }
    int exec_errno = 0;
    const ssize_t got = read(status_fd, &exec_errno, sizeof exec_errno);
    close_fd(status_fd);
    const bool started = got <= 0;

    fcntl(in, F_SETFL, fcntl(in, F_GETFL) | O_NONBLOCK);
    size_t written = 0;
    if (!started || text.empty()) close_fd(in);
    char buf[65536];
    while (out >= 0) {
        struct pollfd fds[2];
        nfds_t nfds = 0;
        fds[nfds++] = pollfd{out, POLLIN, 0};
        if (in >= 0) fds[nfds++] = pollfd{in, POLLOUT, 0};
        if (poll(fds, nfds, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (in >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(in, text.data() + written, text.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == text.size())
                close_fd(in);
        }
        if (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) {
            const ssize_t n = read(out, buf, sizeof buf);
            if (n > 0)
                formatted.append(buf, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                close_fd(out);
        }
    }
    close_fd(in);
    close_fd(out);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {}
    if (!started) return Format::Unavailable;
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0 || formatted.empty() ||
        written != text.size()) {
        formatted.clear();
        return Format::Failed;
    }
    return Format::Done;
}

}  // namespace zd_tool
