enum Shade { Light, Dark, Grey }
