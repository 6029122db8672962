//! The parallel compile: the units' compilers started at once as far as
//! cargo's jobserver has tokens for them, each writing a log, and the one
//! report of the first that fails.

use std::fmt::Write as _;
use std::fs;
use std::process::{Child, Command, Stdio};

use super::compiler::Tool;
use super::fail;
use super::jobserver::jobserver;
use super::text::{cut, run_line, trim_end};

/// A compile: the child, and the jobserver token it holds (None: the
/// build script's own, which cargo took for it).
struct Running {
    index: usize,
    child: Child,
    token: Option<u8>,
}

/// Runs the compiles (the plan has at most `NUM_JOBS` of them): the first
/// with the build script's own job, each further one at once when
/// cargo's jobserver has a token for it, else when a compile ends. Each
/// writes to a log beside its object (files, not pipes, so that no
/// compiler waits on a full pipe). At the first failure it starts no
/// more, waits for the rest and stops with the failed command and the
/// compiler's first lines.
pub fn compile(cxx: &Tool, commands: &[Vec<String>], jobs: usize) {
    let server = jobserver();
    let mut own_free = true;
    let mut next = 0;
    let mut running: Vec<Running> = Vec::new();
    let mut failed: Option<usize> = None;
    let mut spawn_error = None;
    let mut statuses: Vec<String> = Vec::new();
    for _ in commands {
        statuses.push(String::new());
    }
    loop {
        // Reap the compiles that ended, handing their tokens back.
        let mut i = 0;
        while i < running.len() {
            let status = match running[i].child.try_wait() {
                Ok(None) => {
                    i += 1;
                    continue;
                }
                Ok(Some(s)) if s.success() => None,
                Ok(Some(s)) => Some(s.to_string()),
                Err(e) => Some(e.to_string()),
            };
            let done = running.swap_remove(i);
            match (done.token, &server) {
                (None, _) => own_free = true,
                (Some(byte), Some(server)) => server.release(byte),
                (Some(_), None) => {}
            }
            if let Some(status) = status {
                statuses[done.index] = status;
                match failed {
                    Some(f) if f < done.index => {}
                    _ => failed = Some(done.index),
                }
            }
        }
        // Start what the free jobs allow.
        while next < commands.len() && failed.is_none() && spawn_error.is_none() {
            let token = if own_free {
                None
            } else if running.len() >= jobs {
                break;
            } else {
                match &server {
                    Some(server) => match server.acquire(0) {
                        Some(byte) => Some(byte),
                        None => break,
                    },
                    // Without a jobserver, NUM_JOBS alone bounds them.
                    None => Some(0),
                }
            };
            match spawn(&commands[next]) {
                Ok(child) => {
                    if token.is_none() {
                        own_free = false;
                    }
                    running.push(Running {
                        index: next,
                        child,
                        token,
                    });
                    next += 1;
                }
                Err(e) => {
                    if let (Some(byte), Some(server)) = (token, &server) {
                        server.release(byte);
                    }
                    spawn_error = Some(format!(
                        "The compiler `{}` (from {}) could not be run: {e}.\ncommand: {}",
                        commands[next][0],
                        cxx.origin,
                        run_line(&commands[next])
                    ));
                }
            }
        }
        if running.is_empty() {
            break;
        }
        // While units wait, wait a little for a token or for a compile
        // to end; with nothing left to start, for the oldest compile.
        let more = next < commands.len() && failed.is_none() && spawn_error.is_none();
        match &server {
            Some(server) if more => server.wait(5),
            _ if !more => {
                let _ = running[0].child.wait();
            }
            _ => std::thread::sleep(std::time::Duration::from_millis(5)),
        }
    }
    if let Some(message) = spawn_error {
        fail(&message);
    }
    let i = match failed {
        Some(i) => i,
        None => return,
    };
    fail(&failure(cxx, &commands[i], &statuses[i]));
}

/// The report of a failed compile: the command, how it ended, and the
/// compiler's first lines (with -w they are the errors and their
/// context), which its log holds.
fn failure(cxx: &Tool, args: &[String], status: &str) -> String {
    let log = log_of(args);
    let text = fs::read_to_string(&log).unwrap_or_default();
    let mut message = format!(
        "The compiler `{}` (from {}) failed ({}).\ncommand: {}\n",
        args[0],
        cxx.origin,
        status,
        run_line(args)
    );
    let mut lines = 0;
    let mut rest = text.as_str();
    message.push_str(if rest.is_empty() {
        "It printed nothing."
    } else {
        "It printed:\n"
    });
    while !rest.is_empty() {
        if lines == 12 {
            let _ = writeln!(message, "  ... the rest is in {log}");
            break;
        }
        let (line, after) = cut(rest, b'\n');
        message.push_str("  ");
        message.push_str(trim_end(line));
        message.push('\n');
        rest = after;
        lines += 1;
    }
    trim_end(&message).to_owned()
}

fn spawn(args: &[String]) -> std::io::Result<Child> {
    let file = fs::File::create(log_of(args))?;
    let copy = file.try_clone()?;
    Command::new(&args[0])
        .args(&args[1..])
        .stdin(Stdio::null())
        .stdout(copy)
        .stderr(file)
        .spawn()
}

fn log_of(args: &[String]) -> String {
    let object = &args[args.len() - 1];
    format!("{}.log", object.strip_suffix(".o").unwrap_or(object))
}
