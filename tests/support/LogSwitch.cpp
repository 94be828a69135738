// Tests start with the log off, as the shipped game does; a test may turn it on.
int logEnabled = 0;
