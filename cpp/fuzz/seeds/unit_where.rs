struct U<T> where T: Copy;
