"""Shared timing for the reference programs: the median over several runs of one call."""
import statistics
import time


def median_seconds(call, runs, min_time=0.05):
    """Median time of one call over `runs` samples; a sample repeats a fast call until it has
    lasted min_time seconds and divides by the repeat count."""
    samples = []
    for _ in range(runs):
        count = 0
        start = time.perf_counter()
        while True:
            call()
            count += 1
            elapsed = time.perf_counter() - start
            if elapsed >= min_time:
                break
        samples.append(elapsed / count)
    return statistics.median(samples)


def report(case, seconds):
    """One result line: the case name and its median in seconds."""
    print(f"{case} {seconds:.9e}", flush=True)
