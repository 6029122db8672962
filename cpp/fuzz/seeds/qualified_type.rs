struct Q(<T as Iterator>::Item);
