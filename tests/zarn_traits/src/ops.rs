//! The operator traits that gather operators of `core::ops`.

use core::ops::{AddAssign, DivAssign, MulAssign, RemAssign, SubAssign};

/// Types with the five compound-assignment operators, `+=`, `-=`, `*=`,
/// `/=` and `%=`, for a right-hand side of type `Rhs`.
///
/// Every type that has the five operators has this trait, through the
/// blanket impl.
pub trait ZarnAssignOps<Rhs = Self>:
    AddAssign<Rhs> + SubAssign<Rhs> + MulAssign<Rhs> + DivAssign<Rhs> + RemAssign<Rhs>
{
}

impl<T, Rhs> ZarnAssignOps<Rhs> for T where
    T: AddAssign<Rhs> + SubAssign<Rhs> + MulAssign<Rhs> + DivAssign<Rhs> + RemAssign<Rhs>
{
}
