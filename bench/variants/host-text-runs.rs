/// Rebuilds the core's output records as token trees. Expansion-time
/// experiment: every maximal run of sibling records that holds only new
/// call-site tokens (no copy of the input, no host identifier, no input span,
/// no `None` group) is written out as text and handed to the compiler's
/// tokenizer in one parse, whose tokens carry the call-site span too; the
/// rest is built tree by tree as before.
fn build(records: &[OutToken], text: &str, ctx: &Context) -> Result<TokenStream, String> {
    let n = records.len();
    let piece = |r: &OutToken| {
        text.get(r.text_off as usize..(r.text_off as usize + r.text_len as usize))
            .unwrap_or("")
    };
    // close_of[open] = its close record; pure[i]: the subtree at i can be
    // written as text (for an open record: the whole group).
    let mut close_of = vec![0usize; n];
    let mut pure = vec![false; n];
    let mut opens: Vec<usize> = Vec::new();
    for (i, r) in records.iter().enumerate() {
        match r.kind {
            ZD_OUT_IDENT | ZD_OUT_PUNCT | ZD_OUT_LITERAL | ZD_OUT_STRING => {
                pure[i] = r.span == ZD_CALL_SITE;
            }
            ZD_OUT_OPEN => {
                pure[i] = r.span == ZD_CALL_SITE && r.aux != ZD_NONE && r.aux <= ZD_BRACKET;
                opens.push(i);
                continue;
            }
            ZD_OUT_CLOSE => {
                let o = opens.pop().ok_or("invalid token stream")?;
                close_of[o] = i;
                pure[i] = pure[o];
                if !pure[o] {
                    if let Some(&p) = opens.last() {
                        pure[p] = false;
                    }
                }
                continue;
            }
            _ => pure[i] = false,
        }
        if !pure[i] {
            if let Some(&p) = opens.last() {
                pure[p] = false;
            }
        }
    }
    if !opens.is_empty() {
        return Err("invalid token stream".to_owned());
    }

    // One level under construction: finished parts, and either pending
    // trees or pending text (never both).
    struct Level {
        delim: Delimiter,
        span: Span,
        parts: Vec<TokenStream>,
        trees: Vec<TokenTree>,
        text: String,
    }
    impl Level {
        fn new(delim: Delimiter, span: Span) -> Level {
            Level { delim, span, parts: Vec::new(), trees: Vec::new(), text: String::new() }
        }
        fn flush_text(&mut self) -> Result<(), String> {
            if !self.text.is_empty() {
                let s = TokenStream::from_str(&self.text).map_err(|_| "invalid token stream")?;
                self.parts.push(s);
                self.text.clear();
            }
            Ok(())
        }
        fn flush_trees(&mut self) {
            if !self.trees.is_empty() {
                self.parts.push(std::mem::take(&mut self.trees).into_iter().collect());
            }
        }
        fn tree(&mut self, t: TokenTree) -> Result<(), String> {
            self.flush_text()?;
            self.trees.push(t);
            Ok(())
        }
        fn finish(mut self) -> Result<TokenStream, String> {
            self.flush_text()?;
            self.flush_trees();
            Ok(if self.parts.len() == 1 {
                self.parts.pop().unwrap()
            } else {
                self.parts.into_iter().collect()
            })
        }
    }

    let call_site = Span::call_site();
    let mut stack: Vec<Level> = vec![Level::new(Delimiter::None, call_site)];
    let mut delims: Vec<u8> = Vec::new();
    let mut i = 0;
    while i < n {
        let r = &records[i];
        if pure[i] && r.kind != ZD_OUT_CLOSE {
            let end = if r.kind == ZD_OUT_OPEN { close_of[i] } else { i };
            let level = stack.last_mut().unwrap();
            level.flush_trees();
            for r in &records[i..=end] {
                let out = &mut level.text;
                match r.kind {
                    ZD_OUT_IDENT | ZD_OUT_LITERAL => {
                        out.push_str(piece(r));
                        out.push(' ');
                    }
                    ZD_OUT_STRING => {
                        out.push_str(&format!("{:?} ", piece(r)));
                    }
                    ZD_OUT_PUNCT => {
                        out.push(r.aux as char);
                        if r.joint == 0 {
                            out.push(' ');
                        }
                    }
                    ZD_OUT_OPEN => {
                        delims.push(r.aux);
                        out.push_str(match r.aux {
                            ZD_PAREN => "( ",
                            ZD_BRACE => "{ ",
                            _ => "[ ",
                        });
                    }
                    _ => {
                        out.push_str(match delims.pop() {
                            Some(ZD_PAREN) => ") ",
                            Some(ZD_BRACE) => "} ",
                            _ => "] ",
                        });
                    }
                }
            }
            i = end + 1;
            continue;
        }
        let span = if r.span == ZD_CALL_SITE { call_site } else { ctx.flat.span(r.span) };
        let tree: TokenTree = match r.kind {
            ZD_OUT_IDENT => Ident::new(piece(r), span).into(),
            ZD_OUT_PUNCT => {
                let spacing = if r.joint != 0 { Spacing::Joint } else { Spacing::Alone };
                let mut p = Punct::new(r.aux as char, spacing);
                p.set_span(span);
                p.into()
            }
            ZD_OUT_LITERAL => {
                let mut lit =
                    Literal::from_str(piece(r)).map_err(|_| "invalid token stream".to_owned())?;
                lit.set_span(span);
                lit.into()
            }
            ZD_OUT_STRING => {
                let mut lit = Literal::string(piece(r));
                lit.set_span(span);
                lit.into()
            }
            ZD_OUT_OPEN => {
                let delim = match r.aux {
                    ZD_PAREN => Delimiter::Parenthesis,
                    ZD_BRACE => Delimiter::Brace,
                    ZD_BRACKET => Delimiter::Bracket,
                    ZD_NONE => Delimiter::None,
                    _ => return Err("invalid token stream".to_owned()),
                };
                stack.push(Level::new(delim, span));
                i += 1;
                continue;
            }
            ZD_OUT_CLOSE => {
                let level = stack.pop().ok_or("invalid token stream")?;
                let (delim, open_span) = (level.delim, level.span);
                let mut group = Group::new(delim, level.finish()?);
                group.set_span(open_span);
                group.into()
            }
            ZD_OUT_COPY => ctx
                .flat
                .trees
                .get(r.span as usize)
                .and_then(Clone::clone)
                .ok_or("invalid token stream")?,
            ZD_OUT_HOST => ctx
                .idents
                .get(r.span as usize)
                .cloned()
                .ok_or("invalid token stream")?
                .into(),
            _ => return Err("invalid token stream".to_owned()),
        };
        stack.last_mut().unwrap().tree(tree)?;
        i += 1;
    }
    if stack.len() != 1 {
        return Err("invalid token stream".to_owned());
    }
    stack.pop().unwrap().finish()
}
