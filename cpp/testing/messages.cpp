#include "testing/messages.hpp"

#include "lexer.hpp"  // escape_doc, the escapes of Rust's Debug form
#include "utf8.hpp"   // decode_utf8, the characters of a text

namespace zd_testing {

std::string neither_message(std::string_view derive, std::string_view item) {
    return "`" + std::string(derive) + "` can be applied only to enums and newtypes, " +
           std::string(item) + " is neither";
}

std::string not_unitary_message(std::string_view derive, std::string_view path) {
    return "`" + std::string(derive) + "` can be applied only to unitary enums and newtypes, " +
           std::string(path) + " is either struct or tuple";
}

std::string const_param_message(std::string_view derive, std::string_view item,
                                std::string_view param) {
    return "`" + std::string(derive) + "` cannot be derived for " + std::string(item) +
           ": its const parameter `" + std::string(param) +
           "` has the name of a variable in the generated code; rename the parameter";
}

std::string struct_name_message(std::string_view derive, std::string_view item) {
    return "`" + std::string(derive) + "` cannot be derived for " + std::string(item) +
           ": the tuple struct has the name of a variable in the generated code; rename the "
           "struct";
}

std::string invalid_ident_message(std::string_view text) {
    // A string's Debug form escapes each character as a char's does, except
    // that a single quote stays as it is.
    std::string quoted = "\"";
    size_t p = 0;
    while (p < text.size()) {
        // A sequence that is not UTF-8 is one character, U+FFFD, as the
        // Rust host's lossy reading of the text makes it.
        size_t len;
        zd::decode_utf8(text.data(), text.size(), p, &len);
        const std::string_view c = text.substr(p, len);
        quoted += c == "'" ? std::string("'") : zd::escape_doc(c);
        p += len;
    }
    return "`" + quoted + "\"` is not a valid identifier";
}

// Inserts the text unescaped: 1a gives `1a` here, but `"1a"` in invalid_ident_message.
std::string refused_ident_message(std::string_view text) {
    return "`" + std::string(text) + "` is not a valid identifier";
}

}  // namespace zd_testing
