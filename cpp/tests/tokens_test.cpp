// The template engine's two shortcuts for large output: a template stamped
// out once per row, and a hole written straight into the output. Both must
// give exactly the records of the plain form they replace, text included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tokens.hpp"

namespace {

using zd::Hole;
using zd::RepeatedTemplate;
using zd::TokenStream;

// A record with its text resolved, so that streams whose text is stored
// differently compare equal when their tokens are the same.
struct Resolved {
    uint8_t kind, aux, joint;
    uint32_t span;
    std::string text;
    bool operator==(const Resolved &o) const {
        return kind == o.kind && aux == o.aux && joint == o.joint && span == o.span &&
               text == o.text;
    }
};

std::vector<Resolved> resolved(const TokenStream &s) {
    std::vector<Resolved> out;
    for (const zd_out_token &r : s.records()) {
        const zd::TextView text = s.text(r);
        out.push_back({r.kind, r.aux, r.joint, r.span, std::string(text.data(), text.size())});
    }
    return out;
}

const zd::Template row_template{"$index => $name :: $variant as $primary , ( x )"};

TEST(RepeatedTemplate, GivesTheRecordsOfOneEmitPerRow) {
    TokenStream name, primary;
    name.copy(3);
    primary.ident("i64");
    for (const bool prefix : {false, true}) {
        TokenStream plain, repeated;
        if (prefix) {  // text already in the stream must not shift the rows'
            plain.ident("before");
            repeated.ident("before");
        }
        RepeatedTemplate each(repeated, row_template, {{"name", &name}, {"primary", &primary}},
                              {"variant", "index"});
        for (uint32_t row = 0; row < 12; ++row) {
            TokenStream variant, index;
            variant.copy(10 + row);
            index.literal(std::to_string(row).c_str());
            zd::emit(
                plain, row_template,
                {{"name", &name}, {"variant", &variant}, {"primary", &primary}, {"index", &index}});
            each.append({&variant, &index});
        }
        EXPECT_EQ(resolved(plain), resolved(repeated)) << "prefix " << prefix;
    }
}

TEST(WrittenHole, GivesTheRecordsOfTheStreamItWrites) {
    const zd::Template outer{"fn f ( ) { $body } $body"};
    const auto write = [](TokenStream &out) {
        out.ident("inner");
        out.literal("7");
        out.open(zd::Delim::Bracket);
        out.close();
    };
    TokenStream body;
    write(body);
    TokenStream plain, direct;
    plain.ident("lead");
    direct.ident("lead");
    zd::emit(plain, outer, {{"body", &body}});
    zd::emit(direct, outer, {zd::written("body", write)});
    EXPECT_EQ(resolved(plain), resolved(direct));
}

}  // namespace
