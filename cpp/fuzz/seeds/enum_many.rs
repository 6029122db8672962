pub enum Digit { D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, Da = 10, Db, Dc, Dd, De, Df, Dg = 100, Dh, Di, Dj, Dk }
