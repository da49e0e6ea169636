// Keeps the widgets library non-empty while it has no other source.
