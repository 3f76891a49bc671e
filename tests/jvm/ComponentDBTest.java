import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertSame;

import com.velquist_fabrik.qvrjsystem.qvrjsylm.ComponentDB;
import org.junit.Test;

/** What Java sees. CTest points QVRICPath at the sample catalogue and sets QVRLM_EMPTY to "". */
public class ComponentDBTest {
  private static final String SAMPLE = System.getenv("QVRICPath");
  private static final String[] PRODUCTS = {"GARDEN", "SOIL", "BEDS", "WATER"};

  private final ComponentDB db = new ComponentDB();

  @Test
  public void listsTheDefaultCatalogueIntoASubclass() {
    ComponentDB subclass = new ComponentDB() {};
    assertEquals(4, subclass._loadProducts(null));
    assertArrayEquals(PRODUCTS, subclass.stringArray);
    assertEquals("Soil survey", subclass.stringArray1[1]);
    assertArrayEquals(new int[] {3, 0, 1, 2}, subclass.intArray);
  }

  @Test
  public void aMissingCatalogueGivesThreeEmptyArrays() {
    assertEquals(0, db._loadProducts(SAMPLE + "/missing"));
    assertArrayEquals(new String[0], db.stringArray);
    assertArrayEquals(new String[0], db.stringArray1);
    assertArrayEquals(new int[0], db.intArray);
  }

  @Test
  public void aQueryReplacesOnlyItsOwnFieldsAndWritesIntoNoOldArray() {
    db._loadProducts(SAMPLE);
    String[] names = db.stringArray;
    String[] descriptions = db.stringArray1;
    int[] attributes = db.intArray;

    assertEquals(2, db._loadPPrerequires("WATER", SAMPLE));
    assertEquals(0, db._unloadComponents());
    assertArrayEquals(new String[] {"SOIL", "BEDS"}, db.stringArray);
    assertSame(attributes, db.intArray);

    assertEquals(2, db._loadPFrameworks("GARDEN", SAMPLE));
    assertArrayEquals(new int[] {1, 2}, db.intArray);
    assertSame(descriptions, db.stringArray1);
    assertArrayEquals(PRODUCTS, names);
    assertArrayEquals(new int[] {3, 0, 1, 2}, attributes);
  }

  @Test
  public void anEmptyAnswerIsStoredExceptForFrameworksAndRefusedPrerequisites() {
    db._loadProducts(SAMPLE);
    assertEquals(0, db._loadPFrameworks("BEDS", SAMPLE));
    assertEquals(-1, db._loadPPrerequires("UNKNOWN", SAMPLE));
    assertArrayEquals(PRODUCTS, db.stringArray);
    assertEquals(4, db.intArray.length);

    assertEquals(0, db._loadPPrerequires("SOIL", SAMPLE));
    assertArrayEquals(new String[0], db.stringArray);
  }

  @Test
  public void readsTheEnvironment() {
    assertEquals(SAMPLE, db._getenv("QVRICPath"));
    assertEquals("", db._getenv("QVRLM_EMPTY"));
    assertNull(db._getenv("QVRLM_UNSET"));
    assertNull(db._getenv(""));
    assertNull(db._getenv(null));
  }
}
