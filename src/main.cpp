// Desktop entry point: reads the command line, opens the window and runs the main loop.
int main() { return 0; }
