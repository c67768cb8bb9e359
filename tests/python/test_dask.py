# The Dask recipe: a table made as shards on a local cluster of a few workers,
# and on Dask's multiprocessing scheduler, equal to the table of one machine.
import numpy
import pytest

import orramund

pytest.importorskip("dask")

TABLE = dict(start="2024-1-1", stop="2024-2-15", step="9h", bodies="sun,moon,jupiter", lat=-12.5, lon=130.8)


def assert_same_table(gathered, whole):
    assert list(gathered) == list(whole)
    for name, array in whole.items():
        assert numpy.array_equal(gathered[name], array, equal_nan=array.dtype.kind == "f"), name


def test_on_a_local_cluster():
    distributed = pytest.importorskip("distributed")
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, processes=False, dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        gathered = orramund.dask_table(**TABLE, shards=5, client=client, jobs=2)
    assert_same_table(gathered, orramund.table(**TABLE))


def test_on_the_multiprocessing_scheduler():
    assert_same_table(orramund.dask_table(**TABLE, shards=3, jobs=1), orramund.table(**TABLE))


@pytest.mark.parametrize("options, message", [
    (dict(shards=0), "shards= is not a whole number"),
    (dict(shards=2, shard="1/2"), "makes the shards itself"),
    (dict(shards=2, lat=100), "--lat 100 is not between -90 and 90"),
])
def test_refusals(options, message):
    with pytest.raises(ValueError, match=message):
        orramund.dask_table(**{**TABLE, **options, "client": None} if "lat" not in options else {**TABLE, **options})
