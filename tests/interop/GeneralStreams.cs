// Writes streams that use every record kind the reference writer emits for plain classes, for the
// reader's tests (tests/unit/save/data/). Run: mcs -out:g.exe GeneralStreams.cs && mono g.exe DIR
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public struct Point {
    public int x;
    public int y;
}

[Serializable]
public class Inner {
    public string label;
    public double weight;
}

[Serializable]
public class Holder {
    public object boxed = 42;
    public object nested = new Inner { label = "first", weight = 1.5 };
    public Inner second = new Inner { label = "second", weight = -2.25 };
    public Point point = new Point { x = 3, y = -4 };
    public object[] things = new object[300];
    public string[] names = { "ann", null, "bob", "ann" };
    public int[][] jagged = { new[] { 1, 2 }, null, new int[0] };
    public double[,,] cube = new double[2, 1, 2] { { { 1, 2 } }, { { 3, 4 } } };
    public Array offset = Array.CreateInstance(typeof(int), new[] { 2 }, new[] { 5 });
    public List<int> list = new List<int> { 7, 8, 9 };
    public decimal money = 12.345m;
    public char letter = 'Ж';
    public bool flag = true;
    public long big = -9000000000L;
    public byte small = 200;
    public TimeSpan span = TimeSpan.FromSeconds(90);
    public string nothing = null;
    public Holder() {
        things[0] = "text";
        things[1] = 2.5f;
        things[299] = nested;
        offset.SetValue(11, 5);
        offset.SetValue(12, 6);
    }
}

static class Program {
    static void Main(string[] args) {
        using (var f = File.Create(Path.Combine(args[0], "general_holder.dat"))) new BinaryFormatter().Serialize(f, new Holder());
    }
}
