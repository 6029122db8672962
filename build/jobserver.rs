//! The client of cargo's jobserver (`CARGO_MAKEFLAGS`): a token per
//! compile beyond the build script's own, taken without blocking and given
//! back when the compile ends, with the one binding it needs, `poll`.

use std::env;
use std::fs;
use std::io::{Read, Write};
use std::mem::ManuallyDrop;
use std::os::raw::{c_int, c_short};
use std::os::unix::fs::{FileTypeExt, OpenOptionsExt};
use std::os::unix::io::{AsRawFd, FromRawFd};

use super::text::{cut, number};

/// Cargo's jobserver (from `CARGO_MAKEFLAGS`): a pipe whose two ends the
/// build script inherits, or a named pipe (`fifo:PATH`). Each byte in it
/// is a token for one more job; a token taken is written back when the
/// job ends.
pub struct Jobserver {
    // Never closed: inherited descriptors stay the process's.
    read: ManuallyDrop<fs::File>,
    write: ManuallyDrop<fs::File>,
}

#[repr(C)]
struct PollFd {
    fd: c_int,
    events: c_short,
    revents: c_short,
}

#[cfg(any(target_os = "linux", target_os = "android"))]
type NFds = std::os::raw::c_ulong;
#[cfg(not(any(target_os = "linux", target_os = "android")))]
type NFds = std::os::raw::c_uint;

extern "C" {
    fn poll(fds: *mut PollFd, nfds: NFds, timeout: c_int) -> c_int;
}

const POLLIN: c_short = 1;

/// `O_NONBLOCK` where its value is known; elsewhere reads block, after a
/// poll that said a token was there.
#[cfg(all(
    any(target_os = "linux", target_os = "android"),
    not(any(target_arch = "mips", target_arch = "mips64", target_arch = "sparc64"))
))]
const NONBLOCK: i32 = 0o4000;
#[cfg(any(
    target_vendor = "apple",
    target_os = "freebsd",
    target_os = "openbsd",
    target_os = "netbsd",
    target_os = "dragonfly"
))]
const NONBLOCK: i32 = 4;
#[cfg(not(any(
    all(
        any(target_os = "linux", target_os = "android"),
        not(any(target_arch = "mips", target_arch = "mips64", target_arch = "sparc64"))
    ),
    target_vendor = "apple",
    target_os = "freebsd",
    target_os = "openbsd",
    target_os = "netbsd",
    target_os = "dragonfly"
)))]
const NONBLOCK: i32 = 0;

pub fn jobserver() -> Option<Jobserver> {
    let makeflags = env::var("CARGO_MAKEFLAGS").ok()?;
    let mut auth = None;
    let mut rest = makeflags.as_str();
    while !rest.is_empty() {
        let (word, after) = cut(rest, b' ');
        rest = after;
        if let Some(a) = word.strip_prefix("--jobserver-auth=") {
            auth = Some(a);
        } else if let Some(a) = word.strip_prefix("--jobserver-fds=") {
            if auth.is_none() {
                auth = Some(a);
            }
        }
    }
    let auth = auth?;
    if let Some(path) = auth.strip_prefix("fifo:") {
        // Its own open file, so that it may be non-blocking.
        let file = fs::OpenOptions::new()
            .read(true)
            .write(true)
            .custom_flags(NONBLOCK)
            .open(path)
            .ok()?;
        let write = file.try_clone().ok()?;
        return Some(Jobserver {
            read: ManuallyDrop::new(file),
            write: ManuallyDrop::new(write),
        });
    }
    let (r, w) = cut(auth, b',');
    let r = c_int::try_from(number(r)?).ok()?;
    let w = c_int::try_from(number(w)?).ok()?;
    // Only descriptors that are open and are pipes are used: a build
    // script started without them (by hand, or by a tool that closes
    // them) must not read some other file.
    for fd in [r, w] {
        let file = ManuallyDrop::new(unsafe { fs::File::from_raw_fd(fd) });
        match file.metadata() {
            Ok(m) if m.file_type().is_fifo() => {}
            _ => return None,
        }
    }
    // On Linux the pipe opens again as an open file of its own, which
    // can be non-blocking without changing cargo's; elsewhere the
    // inherited descriptors serve, and a read after a poll that saw a
    // token may wait for the next one should another process take it.
    let read = match fs::OpenOptions::new()
        .read(true)
        .custom_flags(NONBLOCK)
        .open(format!("/proc/self/fd/{r}"))
    {
        Ok(file) if NONBLOCK != 0 => ManuallyDrop::new(file),
        _ => ManuallyDrop::new(unsafe { fs::File::from_raw_fd(r) }),
    };
    let write = ManuallyDrop::new(unsafe { fs::File::from_raw_fd(w) });
    Some(Jobserver { read, write })
}

impl Jobserver {
    /// Waits up to `ms` milliseconds for a token to be there.
    pub fn wait(&self, ms: c_int) {
        let mut fd = PollFd {
            fd: self.read.as_raw_fd(),
            events: POLLIN,
            revents: 0,
        };
        unsafe {
            poll(&mut fd, 1, ms);
        }
    }

    /// A token, if one comes within `ms` milliseconds.
    pub fn acquire(&self, ms: c_int) -> Option<u8> {
        let mut fd = PollFd {
            fd: self.read.as_raw_fd(),
            events: POLLIN,
            revents: 0,
        };
        if unsafe { poll(&mut fd, 1, ms) } <= 0 || fd.revents & POLLIN == 0 {
            return None;
        }
        let mut byte = [0u8];
        match (&*self.read).read(&mut byte) {
            Ok(1) => Some(byte[0]),
            _ => None,
        }
    }

    pub fn release(&self, byte: u8) {
        // One byte: a pipe takes it whole or not at all.
        let _ = (&*self.write).write(&[byte]);
    }
}
