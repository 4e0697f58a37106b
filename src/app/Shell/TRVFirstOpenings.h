#pragma once

// What the first opening of a screen would otherwise pay once per process,
// done at once on the calling thread: the region file's working copy (written
// and synced in a fresh home) and the reader of the bundled drawings. The
// start-up runs it on a thread of low priority once its first frame is
// painted; a screen that comes sooner waits only for a copy under way.
void TRVPrepareFirstOpenings();
