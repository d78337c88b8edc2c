"""The local stand-in for the Velarion web service and the map API. It serves loopback only."""
