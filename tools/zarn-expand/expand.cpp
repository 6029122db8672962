// Running one derive through the core's C entry with the stand-in for the
// compiler's identifier constructor, and reading its records as tokens.
#include "expand_tool.hpp"

namespace zd_tool {
namespace {

uint32_t source_of(const ItemInput &in, uint32_t span) {
    return span < in.source.size() ? in.source[span] : no_record;
}

// `compile_error ! { "message" }` in the output records: the message, the
// span of the tokens before the braces and that of the literal.
void find_compile_errors(const zd_testing::Output &out, const ItemInput &in,
                         std::vector<CompileError> &errors) {
    const std::vector<zd_out_token> &t = out.records;
    for (size_t i = 0; i + 4 < t.size(); ++i) {
        const std::string_view word(out.text.data() + t[i].text_off, t[i].text_len);
        if (t[i].kind != ZD_OUT_IDENT || word != "compile_error") continue;
        if (t[i + 1].kind != ZD_OUT_PUNCT || t[i + 1].aux != '!') continue;
        if (t[i + 2].kind != ZD_OUT_OPEN || t[i + 3].kind != ZD_OUT_STRING ||
            t[i + 4].kind != ZD_OUT_CLOSE)
            continue;
        CompileError e;
        e.message.assign(out.text.data() + t[i + 3].text_off, t[i + 3].text_len);
        e.start = source_of(in, t[i].span);
        e.end = source_of(in, t[i + 3].span);
        errors.push_back(std::move(e));
    }
}

}  // namespace

Expansion expand(const zd::Lexed &lexed, const FoundItem &item, const DeriveUse &use) {
    Expansion result;
    const ItemInput in = item_input(lexed, item, use.attr);
    zd_testing::Host host;
    const zd_testing::Output out = zd_testing::run(use.id, in.tokens.data(), in.tokens.size(),
                                                   lexed.text.data(), lexed.text.size(), host);
    if (!out.ok()) {
        result.message = out.message;
        return result;
    }
    result.ok = true;
    result.tokens =
        zd_testing::tokens_of(out, in.tokens.data(), in.tokens.size(), lexed.text.data(), host);
    find_compile_errors(out, in, result.errors);
    return result;
}

}  // namespace zd_tool
