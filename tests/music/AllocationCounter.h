#pragma once

// Counts the blocks this test exe has allocated and not yet freed, so a test can show
// that a piece of code leaves nothing behind.
long LiveAllocations();
