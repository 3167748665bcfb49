#pragma once
// What every test main does once it has chosen the Qt platform: one
// QApplication for every test, the recorder that fails a test on an error it
// did not expect, the tests, and the end of an X server a main started.
int runAllTests(int argc, char** argv);
